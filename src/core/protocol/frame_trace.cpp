/*
 * Renders frames as spaced hex text for the trace. CarriesPassword decides from direction,
 * function and parameter whether the bytes after the header are masked.
 */
#include "core/protocol/frame_trace.h"

#include <cstdio>

#include "core/protocol/byte_packet.h"

namespace orteva {
namespace {

bool CarriesPassword(const Bytes& frame, FrameDirection direction) {
    // Received frames are never masked; a frame under three bytes cannot be classified.
    if (direction != FrameDirection::Sent || frame.size() < 3) return false;
    return frame[1] == fcPassword || (frame[1] == fcWrite && frame[2] == 37);
}

}  // namespace

std::string FrameHex(const Bytes& frame, FrameDirection direction) {
    const bool mask = CarriesPassword(frame, direction);
    std::string text;
    for (std::size_t i = 0; i < frame.size(); ++i) {
        if (i) text += ' ';
        // Masking starts after the header and byte 3: a 14-byte password frame shows four hex
        // bytes and then ten "**".
        if (mask && i >= 4) {
            text += "**";
            continue;
        }
        char hex[3];
        // Two uppercase digits; the three-byte buffer holds them and the terminator.
        std::snprintf(hex, sizeof hex, "%02X", frame[i]);
        text += hex;
    }
    return text;
}

}  // namespace orteva
