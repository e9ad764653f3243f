#pragma once
// Conversion of the heat model's base units into the unit a circuit's units block names.
// Unit codes: energy 0 kJ, 1 MJ, 2 GJ, 3 kcal, 4 Mcal, 5 Gcal; power 0 kW, 1 Mcal/h;
// pressure 0 kPa, 1 MPa; time 0 s, 1 min, 2 h, 3 days. An unknown code keeps the base
// unit (GJ, kW, MPa, s).

#include <cstdint>

namespace vl3sim {

double EnergyInUnit(double gigajoules, std::uint8_t code);
double PowerInUnit(double kilowatts, std::uint8_t code);
double PressureInUnit(double megapascals, std::uint8_t code);
// Whole units, as the meter counts them; stops at the largest 32-bit count.
std::uint32_t TimeInUnit(std::uint64_t seconds, std::uint8_t code);

}  // namespace vl3sim
