/*
 * Accepts only an optional sign followed by digits, with spaces and tabs around them. For example,
 * " -12 " becomes -12, while "+", "1e3" or "12a" give nullopt.
 */
#include "core/text/number_text.h"

#include <cerrno>
#include <cstdlib>

namespace orteva {

std::optional<long> ParseDecimal(const std::string& text) {
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos) return std::nullopt;
    const std::string s = text.substr(begin, end - begin + 1);
    std::size_t digitsFrom = (s[0] == '+' || s[0] == '-') ? 1 : 0;
    if (digitsFrom == s.size()) return std::nullopt;
    for (std::size_t i = digitsFrom; i < s.size(); ++i)
        if (s[i] < '0' || s[i] > '9') return std::nullopt;
    errno = 0;
    const long value = std::strtol(s.c_str(), nullptr, 10);
    // Digits that fit no long make strtol set ERANGE.
    if (errno == ERANGE) return std::nullopt;
    return value;
}

}  // namespace orteva
