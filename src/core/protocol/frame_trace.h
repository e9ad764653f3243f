#pragma once
// Frames as hex text for the trace, with passwords masked.

#include <string>

#include "core/protocol/bytes.h"

namespace orteva {

enum class FrameDirection { Sent, Received };

// "AA BB CC" for the frame; the eight password bytes of a password request (function 31)
// and of a new-password write (function 16, parameter 37) are shown as "**", and so is
// their checksum, which would give away much of the password.
std::string FrameHex(const Bytes& frame, FrameDirection direction);

}  // namespace orteva
