#pragma once
// Texts of measured values: fixed-point numbers with the meter's or the program's decimals,
// and the fault word as fault codes.

#include <cstdint>
#include <string>

namespace orteva {

// printf "%.Nf" of the value widened to double, with the C locale's decimal separator
// (the user's, once the program has switched to it). NaN and infinities show as "-".
std::string FormatMeasured(int decimals, float value);

// "F1; F3; " for bits 1 and 3; "-" when none of bits 0..9 is set.
std::string FormatFaultCodes(std::uint16_t word);

// Little-endian fields of a payload.
float FloatAt(const std::uint8_t* p);
std::uint32_t U32At(const std::uint8_t* p);
std::uint16_t U16At(const std::uint8_t* p);

}  // namespace orteva
