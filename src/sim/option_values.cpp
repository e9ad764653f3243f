/*
 * Parses option and data-file texts. ParseUnsigned does the numeric work for every other parser.
 * SplitOn cuts at every separator and keeps empty pieces, so a doubled or stray separator changes
 * the piece count and makes the parse fail. FitsMeterText checks both the length and that the text
 * can be encoded, using a Windows-1251 round trip.
 */
#include "sim/option_values.h"

#include <vector>

#include "core/text/cp1251.h"

namespace vl3sim {
namespace {

// "a,,b" gives three pieces and "" gives one empty piece. The loop ends once no separator remains
// after `begin`.
std::vector<std::string> SplitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string::size_type begin = 0;
    for (;;) {
        const auto end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end == std::string::npos ? end : end - begin));
        if (end == std::string::npos) return parts;
        begin = end + 1;
    }
}

}  // namespace

std::optional<unsigned long> ParseUnsigned(const std::string& text, unsigned long max) {
    int base = 10;
    std::string digits = text;
    // "0x" alone has size 2, so it stays decimal and then fails on the 'x'.
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        digits = text.substr(2);
    }
    // Ten digits at most; an empty text or a bare "0x" prefix is rejected here.
    if (digits.empty() || digits.size() > 10) return std::nullopt;
    unsigned long value = 0;
    for (const char ch : digits) {
        int digit;
        if (ch >= '0' && ch <= '9') {
            digit = ch - '0';
        } else if (base == 16 && ch >= 'a' && ch <= 'f') {
            digit = ch - 'a' + 10;
        } else if (base == 16 && ch >= 'A' && ch <= 'F') {
            digit = ch - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * base + digit;
        // The value is checked after each digit, so it never exceeds `max` before the next
        // multiplication. Example: "256" with max 255 goes 2, 25, 256 and is rejected at the last
        // digit.
        if (value > max) return std::nullopt;
    }
    return value;
}

std::optional<CircuitUnitsSetting> ParseCircuitUnits(const std::string& text) {
    const auto colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    // "0" parses within the limit, but the next check rejects circuit 0.
    const auto circuit = ParseUnsigned(text.substr(0, colon), 4);
    if (!circuit || *circuit < 1) return std::nullopt;
    const auto bytes = SplitOn(text.substr(colon + 1), ',');
    // Exactly 16 comma-separated numbers are required, each 0..255. A trailing comma adds an empty
    // 17th piece and fails.
    if (bytes.size() != 16) return std::nullopt;
    CircuitUnitsSetting setting;
    setting.circuit = static_cast<int>(*circuit);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto value = ParseUnsigned(bytes[i], 255);
        if (!value) return std::nullopt;
        setting.block[i] = static_cast<std::uint8_t>(*value);
    }
    return setting;
}

std::optional<InjectedException> ParseInjectedException(const std::string& text) {
    const auto parts = SplitOn(text, '@');
    if (parts.size() != 2) return std::nullopt;
    const auto code = ParseUnsigned(parts[0], 255);
    // The 1e9 cap keeps the later cast to int from overflowing.
    const auto number = ParseUnsigned(parts[1], 1000000000);
    if (!code || !number || *number < 1) return std::nullopt;
    return InjectedException{static_cast<int>(*code), static_cast<int>(*number)};
}

std::optional<SplitAnswer> ParseSplitAnswer(const std::string& text) {
    const auto parts = SplitOn(text, ':');
    if (parts.size() != 2) return std::nullopt;
    // The byte count may be 0..256 and the milliseconds 0..600000. Zero is accepted for both.
    const auto bytes = ParseUnsigned(parts[0], 256);
    const auto ms = ParseUnsigned(parts[1], 600000);
    if (!bytes || !ms) return std::nullopt;
    return SplitAnswer{static_cast<int>(*bytes), static_cast<int>(*ms)};
}

bool FitsMeterText(const std::string& utf8, std::size_t max_bytes) {
    // A character with no Windows-1251 byte comes back as '?'. The converted text then differs
    // from the original, so the comparison fails.
    const std::string bytes = orteva::Utf8ToCp1251(utf8);
    // Utf8ToCp1251 puts '?' for what it cannot convert; a real '?' survives the round trip.
    return bytes.size() <= max_bytes && orteva::Cp1251ToUtf8(bytes) == utf8;
}

}  // namespace vl3sim
