#pragma once
// The simulated meter without any I/O: one intact request frame in, the answer frame out.
// The front ends (TCP, pseudo-terminal) cut frames from their byte streams and pace the
// answers; everything the meter decides happens here.

#include <array>
#include <atomic>
#include <functional>
#include <optional>

#include "core/protocol/bytes.h"
#include "sim/config_write_session.h"
#include "sim/heat_model.h"
#include "sim/meter_clock.h"
#include "sim/reply.h"
#include "sim/sim_options.h"

namespace vl3sim {

class MeterResponder {
  public:
    using TimeSource = std::function<SteadyTime()>;

    // `now` drives the meter clock and the measured values; tests pass their own.
    explicit MeterResponder(SimOptions options, TimeSource now = &std::chrono::steady_clock::now);

    // `frame` is a request with its checksum. Returns the answer frame, or nullopt when
    // the meter keeps quiet (bad checksum, another meter's address, silent fault).
    std::optional<orteva::Bytes> Respond(const orteva::Bytes& frame);

    // Intact requests addressed to this meter so far.
    int RequestCount() const { return request_count_.load(); }

    const SimOptions& Options() const { return options_; }

  private:
    Reply Decide(const orteva::Bytes& request, SteadyTime now);
    Reply ReadData(const orteva::Bytes& request, SteadyTime now);
    // Seconds of the heat model at the start of the meter's current day (42), month (43)
    // or year (44), or now (1).
    double TotalsMoment(std::uint8_t parameter, SteadyTime now) const;

    SimOptions options_;
    TimeSource now_;
    SteadyTime started_;
    MeterClock clock_;
    ConfigWriteSession writes_;
    std::array<HeatModel, 4> circuits_;
    std::atomic<int> request_count_{0};
};

}  // namespace vl3sim
