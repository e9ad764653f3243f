#pragma once
// Strict decimal numbers typed by users or read from the settings file.

#include <optional>
#include <string>

namespace orteva {

// A whole decimal integer with an optional sign and surrounding blanks; nothing else.
// Empty text, letters, or a value outside the range of long give nullopt.
std::optional<long> ParseDecimal(const std::string& text);

}  // namespace orteva
