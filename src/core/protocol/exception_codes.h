#pragma once
// The meter's exception codes and the message each one brings to the user.

#include <optional>
#include <string>

namespace orteva {

struct ExceptionMessage {
    std::string caption;
    std::string text;
};

// Codes 1..9 have a message (code 4 is the refusal while the meter's protection is on);
// 0 and 10..255 have none and are ignored.
std::optional<ExceptionMessage> ExceptionMessageFor(int code);

}  // namespace orteva
