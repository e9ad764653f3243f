#pragma once
// What the simulated meter says about itself. Texts are UTF-8 here and go on the wire
// as Windows-1251 bytes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "sim/calendar_time.h"

namespace vl3sim {

// One circuit's units block as the meter sends it: eight (unit code, decimals) pairs for
// energy, volume, mass, flow, power, temperature, time and pressure, in that order.
using CircuitUnitsBlock = std::array<std::uint8_t, 16>;

struct MeterData {
    std::uint16_t device_id = 515;                // sent low byte first: 03 02
    std::string type_text = "Теплосчетчик ВЛ-3";  // at most 32 bytes
    std::string serial_number = "00312457";       // at most 8 bytes
    std::string user_id = "ЦТП-17";               // at most 8 bytes
    CalendarTime manufactured{2021, 6, 15, 10, 0, 0};
    std::string software_version = "2.14";  // at most 4 bytes
    std::uint8_t network_address = 1;

    // External interface: baud rate as a number, interface code (2 = optical + RS-232),
    // parity code (0 none, 1 odd, 2 even), stop bits.
    std::uint16_t interface_baud = 9600;
    std::uint8_t interface_type = 2;
    std::uint8_t interface_parity = 2;
    std::uint8_t interface_stop_bits = 1;

    bool daylight_saving = false;

    // Circuit-type word as a little-endian number: circuit 1 in bits 0-3, circuit 2 in
    // bits 4-7, circuit 3 in bits 8-11, circuit 4 in bits 12-15. 0x0125: circuit 1 open
    // system (5), circuit 2 dead-end hot water (2), circuit 3 volume only (1), 4 absent.
    std::uint16_t circuit_types = 0x0125;

    std::array<CircuitUnitsBlock, 4> units = {{
        // Gcal.3 m3.2 t.2 m3/h.3 Mcal/h.3 C.2 h.0 MPa.3
        {5, 3, 0, 2, 0, 2, 0, 3, 1, 3, 0, 2, 2, 0, 1, 3},
        // GJ.3 m3.3 t.3 m3/h.3 kW.1 C.1 min.0 kPa.0
        {2, 3, 0, 3, 0, 3, 0, 3, 0, 1, 0, 1, 1, 0, 0, 0},
        // MJ.1 m3.3 t.3 m3/h.4 kW.1 C.2 days.0 MPa.2
        {1, 1, 0, 3, 0, 3, 0, 4, 0, 1, 0, 2, 3, 0, 1, 2},
        // GJ.3 m3.2 t.2 m3/h.3 kW.2 C.2 h.0 MPa.3
        {2, 3, 0, 2, 0, 2, 0, 3, 0, 2, 0, 2, 2, 0, 1, 3},
    }};

    // Where the meter clock starts; without it, the computer's local time at start.
    // Either way the clock then runs on.
    std::optional<CalendarTime> clock_start;

    // Current fault word of every circuit (bit i = fault Fi).
    std::uint16_t fault_word = 0;

    // What the password request must carry before writes are accepted.
    std::string password = "47296135";  // at most 8 bytes
};

// Type code (0..15) of circuit 1..4 in a circuit-type word.
inline int CircuitType(std::uint16_t word, int circuit) {
    return (word >> (4 * (circuit - 1))) & 0x0F;
}

}  // namespace vl3sim
