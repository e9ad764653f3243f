#pragma once
// Puts an answer on the line the way a meter would: after an optional delay, optionally
// in two parts with a pause between, and optionally paced at a baud rate.

#include <chrono>
#include <cstddef>
#include <vector>

#include "core/protocol/bytes.h"
#include "sim/sim_options.h"
#include "sim/stop_signal.h"

namespace vl3sim {

struct AnswerChunk {
    std::size_t offset = 0;
    std::size_t size = 0;
    std::chrono::steady_clock::time_point due;
};

// When each piece of an answer of `size` bytes goes out, counted from `start` (the moment
// the request was complete). Deadlines are absolute, so pacing does not drift.
std::vector<AnswerChunk> ScheduleAnswer(std::size_t size, const SimOptions& options,
                                        std::chrono::steady_clock::time_point start);

// Time one byte takes on a line at `baud`: 11 bits (start, 8 data, parity, stop).
std::chrono::nanoseconds ByteTime(int baud);

class AnswerWriter {
  public:
    AnswerWriter(const SimOptions& options, const StopSignal& stop);

    // False when the stop signal came first or the descriptor failed (peer gone).
    bool Send(int fd, const orteva::Bytes& answer,
              std::chrono::steady_clock::time_point start) const;

  private:
    bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) const;

    const SimOptions& options_;
    const StopSignal& stop_;
};

}  // namespace vl3sim
