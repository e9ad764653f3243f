/*
 * Scales base-unit values by fixed factors per unit code. Calorie units use 1 cal = 4.1868 J,
 * which covers kcal, Mcal, Gcal and Mcal/h.
 */
#include "sim/meter_units.h"

#include <algorithm>

namespace vl3sim {
namespace {

constexpr double kJoulesPerCalorie = 4.1868;

}  // namespace

// Example: 1 GJ with code 5 gives 1 / 4.1868 ≈ 0.2388 Gcal. Code 2 and unknown codes return GJ
// unchanged through the default branch.
double EnergyInUnit(double gj, std::uint8_t code) {
    switch (code) {
        case 0:
            return gj * 1e6;
        case 1:
            return gj * 1e3;
        case 3:
            return gj * 1e6 / kJoulesPerCalorie;
        case 4:
            return gj * 1e3 / kJoulesPerCalorie;
        case 5:
            return gj / kJoulesPerCalorie;
        default:
            return gj;
    }
}

double PowerInUnit(double kw, std::uint8_t code) {
    // 1 kW = 3600 kJ/h; 1 Mcal = 4186.8 kJ.
    return code == 1 ? kw * 3600 / (kJoulesPerCalorie * 1000) : kw;
}

double PressureInUnit(double mpa, std::uint8_t code) { return code == 0 ? mpa * 1000 : mpa; }

std::uint32_t TimeInUnit(std::uint64_t seconds, std::uint8_t code) {
    std::uint64_t divisor = 1;
    if (code == 1) divisor = 60;
    if (code == 2) divisor = 3600;
    if (code == 3) divisor = 86400;
    // Division truncates to whole units; the clamp keeps a huge second count from wrapping in the
    // 32-bit result.
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(seconds / divisor, 0xFFFFFFFFu));
}

}  // namespace vl3sim
