#include "sim/request_framer.h"

#include "core/protocol/byte_packet.h"
#include "core/protocol/crc16.h"

namespace vl3sim {
namespace {

// A flood of garbage must not grow the buffer without bound; no request is this long.
constexpr std::size_t kMaxBuffered = 512;

// The shortest thing worth answering: address, function, two checksum bytes.
constexpr std::size_t kMinUnknownFrame = 4;

}  // namespace

std::optional<std::size_t> RequestFrameLength(std::uint8_t function, std::uint8_t parameter) {
    switch (function) {
        case orteva::fcReadConfig:
            return parameter == 27 ? 11 : 8;
        case orteva::fcReadData:
            return parameter >= 192 && parameter <= 199 ? 9 : 8;
        case orteva::fcWrite:
            switch (parameter) {
                case 21:
                    return 7;
                case 22:
                case 37:
                    return 14;
                case 23:
                case 27:
                case 32:
                    return 12;
                default:
                    return std::nullopt;
            }
        case orteva::fcPassword:
            return 14;
        case orteva::fcFinishWrite:
            return 6;
        default:
            return std::nullopt;
    }
}

void RequestFramer::Feed(const std::uint8_t* data, std::size_t size) {
    buffer_.insert(buffer_.end(), data, data + size);
    if (buffer_.size() > kMaxBuffered) {
        buffer_.erase(buffer_.begin(), buffer_.end() - kMaxBuffered);
    }
}

std::optional<orteva::Bytes> RequestFramer::NextFrame() {
    // Try each start position in turn. A start whose length is known but not complete yet
    // waits for more bytes; a complete one with a bad checksum, or one whose length is not
    // known, gives way to the next position.
    for (std::size_t start = 0; start + 3 <= buffer_.size(); ++start) {
        const auto length = RequestFrameLength(buffer_[start + 1], buffer_[start + 2]);
        if (!length) continue;
        if (start + *length > buffer_.size()) return std::nullopt;
        if (orteva::ChecksumMatches(buffer_.data() + start, *length)) {
            orteva::Bytes frame(buffer_.begin() + start, buffer_.begin() + start + *length);
            buffer_.erase(buffer_.begin(), buffer_.begin() + start + *length);
            return frame;
        }
    }
    return std::nullopt;
}

std::optional<orteva::Bytes> RequestFramer::OnSilence() {
    orteva::Bytes pending;
    pending.swap(buffer_);
    if (pending.size() >= kMinUnknownFrame &&
        orteva::ChecksumMatches(pending.data(), pending.size())) {
        return pending;
    }
    return std::nullopt;
}

}  // namespace vl3sim
