#pragma once
// Payloads of the current values (function 4 parameter 46) and of the accumulated totals
// (function 4 parameters 1, 42, 43, 44) of one circuit, in the units of its units block.
// Numbers are little-endian; measured values are 32-bit IEEE floats.

#include <cstdint>

#include "core/protocol/bytes.h"
#include "sim/heat_model.h"
#include "sim/meter_data.h"

namespace vl3sim {

// Sizes of the current-values payload: 28 bytes for type 1, 60 for types 2 to 4,
// 92 for type 5. `type` must be 1 to 5.
orteva::Bytes CurrentValuesPayload(std::uint16_t type_word, int type, const CircuitReadings& r,
                                   const CircuitUnitsBlock& units, std::uint16_t fault_word);

// Circuit-type word, then energy of the supply and of the return pipe (10 bytes). A
// circuit without that energy sends zero for it.
orteva::Bytes TotalsPayload(std::uint16_t type_word, double q1_gigajoules, double q2_gigajoules,
                            const CircuitUnitsBlock& units);

}  // namespace vl3sim
