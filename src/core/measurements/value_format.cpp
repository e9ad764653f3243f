/*
 * Turns payload bytes into numbers and numbers into display text. FloatAt builds on U32At, which
 * assembles four little-endian bytes, and reinterprets that bit pattern as a float. FormatMeasured
 * and FormatFaultCodes give the texts shown in the readers' rows.
 */
#include "core/measurements/value_format.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/measurements/reference_tables.h"

namespace orteva {

std::string FormatMeasured(int decimals, float value) {
    if (!std::isfinite(value)) return "-";
    const double widened = value;
    // Measuring with a null buffer first sizes the text exactly, so large finite values with many
    // decimals are never cut off.
    const int size = std::snprintf(nullptr, 0, "%.*f", decimals, widened);
    std::vector<char> text(static_cast<std::size_t>(size) + 1);
    std::snprintf(text.data(), text.size(), "%.*f", decimals, widened);
    return text.data();
}

std::string FormatFaultCodes(std::uint16_t word) {
    std::string text;
    // Each of bits 0..9 selects a row of FaultCodeNames, lowest first, and each code is followed
    // by "; ", the last one included.
    for (const std::string& code : BitTexts(FaultCodeNames, word, 10)) text += code + "; ";
    return text.empty() ? "-" : text;
}

float FloatAt(const std::uint8_t* p) {
    const std::uint32_t bits = U32At(p);
    float value;
    // memcpy copies the bit pattern without breaking aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::uint32_t U32At(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::uint16_t U16At(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

}  // namespace orteva
