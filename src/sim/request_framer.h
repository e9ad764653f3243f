#pragma once
// Cuts the byte stream that arrives from the program into request frames. Requests carry
// no length, so the length comes from the function and parameter bytes; a request whose
// length is not known from them ends when the line falls silent. Broken or stray bytes are
// dropped until a frame with an intact checksum lines up again.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/protocol/bytes.h"

namespace vl3sim {

// Frame length on the wire (checksum included) of a request with this function and
// parameter, or nullopt when it is not known.
std::optional<std::size_t> RequestFrameLength(std::uint8_t function, std::uint8_t parameter);

class RequestFramer {
  public:
    void Feed(const std::uint8_t* data, std::size_t size);

    // The next complete request with an intact checksum, if one has arrived.
    std::optional<orteva::Bytes> NextFrame();

    // The line has been quiet for a while: whatever is buffered is a whole request of
    // unknown length if its checksum holds, and is dropped otherwise.
    std::optional<orteva::Bytes> OnSilence();

    bool HasPendingBytes() const { return !buffer_.empty(); }

  private:
    orteva::Bytes buffer_;
};

}  // namespace vl3sim
