#pragma once
// Texts of the simulator's options and data-file values turned into values. Every parser
// returns nullopt for text it does not accept in full.

#include <cstdint>
#include <optional>
#include <string>

#include "sim/meter_data.h"
#include "sim/sim_options.h"

namespace vl3sim {

// Decimal ("515") or hexadecimal with 0x ("0x0203"), no sign, at most `max`. A leading
// zero is just a zero: "010" is ten.
std::optional<unsigned long> ParseUnsigned(const std::string& text, unsigned long max);

struct CircuitUnitsSetting {
    int circuit = 0;  // 1..4
    CircuitUnitsBlock block{};
};

// "C:U,D,U,D,..." - circuit 1..4, then the 16 bytes of its units block.
std::optional<CircuitUnitsSetting> ParseCircuitUnits(const std::string& text);

// "CODE@K": exception code 0..255 for the K-th request (K >= 1).
std::optional<InjectedException> ParseInjectedException(const std::string& text);

// "BYTES:MS".
std::optional<SplitAnswer> ParseSplitAnswer(const std::string& text);

// A meter text of at most `max_bytes` Windows-1251 bytes; the text is UTF-8 and every
// character must have a Windows-1251 byte.
bool FitsMeterText(const std::string& utf8, std::size_t max_bytes);

}  // namespace vl3sim
