#pragma once
// Everything that shapes the simulated meter: its data, which address it answers,
// injected faults and the pacing of its answers. Tests fill it field by field; the
// vl3sim command line fills it through AddSimOptions (sim_command_line.h).

#include <cstdint>
#include <optional>
#include <vector>

#include "sim/meter_data.h"

namespace vl3sim {

// Answer the request_number-th request (counting from 1) with exception `code`.
struct InjectedException {
    int code = 0;
    int request_number = 0;
};

// Send the first `bytes` bytes of each answer, pause `pause_ms`, then the rest.
struct SplitAnswer {
    int bytes = 0;
    int pause_ms = 0;
};

struct SimOptions {
    MeterData data;

    // false: answer only requests whose byte 0 is data.network_address.
    // true: answer every address. Either way an answer carries the request's own
    // address byte, unless answer_address overrides it.
    bool answer_any_address = true;

    // Faults.
    bool silent = false;   // never answer
    bool bad_crc = false;  // every answer's checksum is wrong
    std::vector<InjectedException> exceptions;
    std::optional<SplitAnswer> split;
    int delay_ms = 0;  // wait this long before answering
    std::optional<std::uint8_t> answer_address;

    // Pacing: 0 writes each answer at once; otherwise one byte per 11 bit times at this
    // baud rate (start, 8 data, parity, stop).
    int baud = 0;

    // A request whose length is not known from its function and parameter ends when the
    // line has been quiet this long; so do leftovers of a broken request.
    int silence_ms = 20;
};

}  // namespace vl3sim
