#pragma once
// What the meter makes of one request before it is framed: a payload for a normal
// answer, or an exception code.

#include <cstdint>

#include "core/protocol/bytes.h"

namespace vl3sim {

// Exception codes the meter sends.
enum ExceptionCode : std::uint8_t {
    kUnknownFunction = 1,
    kUnknownParameter = 2,
    kWrongArgument = 3,
    kAccessRefused = 4,
};

struct Reply {
    orteva::Bytes payload;
    std::uint8_t exception = 0;  // 0: a normal answer carrying `payload`

    static Reply Payload(orteva::Bytes bytes) { return Reply{std::move(bytes), 0}; }
    static Reply Exception(std::uint8_t code) { return Reply{{}, code}; }
};

}  // namespace vl3sim
