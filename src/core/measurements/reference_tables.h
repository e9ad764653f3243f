#pragma once
// The meter's code tables and the lookups by which codes and bit words select texts.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orteva {

using TextTable = std::vector<std::string>;

extern const TextTable OnOffNames;
extern const TextTable InterfaceTypeNames;
extern const TextTable BaudRateNames;
extern const TextTable ParityNames;
extern const TextTable CircuitTypeNames;
extern const TextTable FaultCodeNames;
extern const TextTable EnergyUnitNames;
extern const TextTable VolumeUnitNames;
extern const TextTable FlowUnitNames;
extern const TextTable PowerUnitNames;
extern const TextTable TemperatureUnitNames;
extern const TextTable TimeUnitNames;
extern const TextTable PressureUnitNames;
extern const TextTable MassUnitNames;
extern const TextTable ErrorFlagNames;
extern const TextTable EventNames;

// The eight quantities of a circuit units block, in the order of its byte pairs.
enum QuantityKind { Energy, Volume, Mass, Flow, Power, Temperature, Time, Pressure };
constexpr int kQuantityCount = 8;

using CircuitUnitsBlock = std::array<std::uint8_t, 16>;  // unit code, decimals; eight pairs
using UnitTexts = std::array<std::string, kQuantityCount>;

// The text of row `code`; a code without a row is shown as its decimal number.
std::string TableText(const TextTable& table, int code);
// The first row whose text equals `text` exactly; 0 when none does.
int TableCode(const TextTable& table, const std::string& text);
// Texts of the rows whose bit is set among bits 0..bitCount-1, lowest bit first.
std::vector<std::string> BitTexts(const TextTable& table, std::uint32_t word, int bitCount);
// Type code (0..15) of circuit 1..4 from the two bytes of a circuit-type word.
int CircuitTypeOf(const std::uint8_t* word, int circuit);
// Unit texts of a units block, in quantity order.
UnitTexts UnitTextsOf(const CircuitUnitsBlock& block);

}  // namespace orteva
