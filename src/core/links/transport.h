#pragma once
// One open link as the exchange sees it: write a request, read one answer.

#include <cstdint>

namespace orteva {

class Transport {
  public:
    virtual ~Transport() = default;
    // Discards stale input, then sends; returns the bytes written (0 on failure).
    virtual int Write(const std::uint8_t* data, int length) = 0;
    // Reads one answer by the link's end-of-answer rule; returns the count (0 on silence or error).
    virtual int Read(std::uint8_t* buffer, int maximum) = 0;
    // Throws away whatever has arrived and not been read.
    virtual void PurgeInput() = 0;
};

}  // namespace orteva
