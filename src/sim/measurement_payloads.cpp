/*
 * Builds the byte payloads for one circuit's current values and accumulated totals. A
 * PayloadBuilder starts each payload with the circuit-type word and then appends little-endian
 * words, 32-bit counts, single-precision floats and zero padding. CurrentValuesPayload picks one
 * of three layouts by circuit type. It converts energy, pressure, power and the two times with the
 * codes in the units block; volumes, masses, temperatures and flows go out in base units
 * unchanged. TotalsPayload appends two converted energies.
 */
#include "sim/measurement_payloads.h"

#include <cstring>

#include "sim/meter_units.h"

namespace vl3sim {
namespace {

class PayloadBuilder {
  public:
    // The type word is written in the constructor, so it is always the first two bytes of every
    // payload.
    explicit PayloadBuilder(std::uint16_t type_word) { Word(type_word); }

    void Word(std::uint16_t value) {
        bytes_.push_back(static_cast<std::uint8_t>(value & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    void Count(std::uint32_t value) {
        // Low byte first: 0x12345678 goes out as 78 56 34 12.
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    void Float(double value) {
        // Narrowing to float keeps only about seven significant digits; memcpy copies the bit
        // pattern so the float's IEEE bits go out as a 32-bit count.
        const float single = static_cast<float>(value);
        std::uint32_t bits;
        std::memcpy(&bits, &single, sizeof bits);
        Count(bits);
    }
    void Unused(int size) { bytes_.insert(bytes_.end(), size, 0); }

    orteva::Bytes Take() { return std::move(bytes_); }

  private:
    orteva::Bytes bytes_;
};

// Unit codes in the units block: energy, volume, mass, flow, power, temperature, time,
// pressure at bytes 0, 2, 4, ..., 14.
std::uint8_t EnergyUnit(const CircuitUnitsBlock& u) { return u[0]; }
std::uint8_t PowerUnit(const CircuitUnitsBlock& u) { return u[8]; }
std::uint8_t TimeUnit(const CircuitUnitsBlock& u) { return u[12]; }
std::uint8_t PressureUnit(const CircuitUnitsBlock& u) { return u[14]; }

}  // namespace

orteva::Bytes CurrentValuesPayload(std::uint16_t type_word, int type, const CircuitReadings& r,
                                   const CircuitUnitsBlock& units, std::uint16_t fault_word) {
    const auto energy = [&](double gj) { return EnergyInUnit(gj, EnergyUnit(units)); };
    const auto pressure = [&](double mpa) { return PressureInUnit(mpa, PressureUnit(units)); };
    const auto power = [&](double kw) { return PowerInUnit(kw, PowerUnit(units)); };
    // Times are whole units and truncate: 7199 s with time code 2 (hours) gives 1.
    const std::uint32_t total_time = TimeInUnit(r.total_seconds, TimeUnit(units));
    const std::uint32_t error_time = TimeInUnit(r.error_seconds, TimeUnit(units));

    PayloadBuilder p(type_word);
    // Type 1 layout: 2 + 4 + 4 + 4 + 6 + 2 + 2 + 4 = 28 bytes.
    if (type == 1) {
        p.Float(r.v1);
        p.Count(total_time);
        p.Count(error_time);
        p.Unused(6);
        // In all three layouts the fault word follows the two time counts, with 6 zero bytes
        // before it and 2 after.
        p.Word(fault_word);
        p.Unused(2);
        p.Float(r.gv1);
    } else if (type == 5) {
        // Type 5 layout: 2 + 12·4 + 4 + 4 + 6 + 2 + 2 + 6·4 = 92 bytes.
        for (double value : {energy(r.q1), energy(r.q2), r.v1, r.v2, r.m1, r.m2, r.t1, r.t2, r.t3,
                             pressure(r.p1), pressure(r.p2), pressure(r.p3)}) {
            p.Float(value);
        }
        p.Count(total_time);
        p.Count(error_time);
        p.Unused(6);
        p.Word(fault_word);
        p.Unused(2);
        for (double value : {r.gv1, r.gv2, r.gm1, r.gm2, power(r.power1), power(r.power2)}) {
            p.Float(value);
        }
    } else {
        // Types 2 to 4 take this layout: 2 + 7·4 + 18 + 3·4 = 60 bytes. Any other type value also
        // lands in this branch.
        for (double value :
             {energy(r.q1), r.v1, r.m1, r.t1, r.t2, pressure(r.p1), pressure(r.p2)}) {
            p.Float(value);
        }
        p.Count(total_time);
        p.Count(error_time);
        p.Unused(6);
        p.Word(fault_word);
        p.Unused(2);
        for (double value : {r.gv1, r.gm1, power(r.power1)}) p.Float(value);
    }
    return p.Take();
}

orteva::Bytes TotalsPayload(std::uint16_t type_word, double q1, double q2,
                            const CircuitUnitsBlock& units) {
    PayloadBuilder p(type_word);
    // Both energies use the same energy unit code as the current values, so totals and current
    // energy agree in unit.
    p.Float(EnergyInUnit(q1, EnergyUnit(units)));
    p.Float(EnergyInUnit(q2, EnergyUnit(units)));
    return p.Take();
}

}  // namespace vl3sim
