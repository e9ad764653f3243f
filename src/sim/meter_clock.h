#pragma once
// The meter's own clock: a calendar time that runs on from where it was set.

#include <chrono>
#include <cstdint>

#include "sim/calendar_time.h"

namespace vl3sim {

using SteadyTime = std::chrono::steady_clock::time_point;

class MeterClock {
  public:
    MeterClock(const CalendarTime& start, SteadyTime at);

    CalendarTime Now(SteadyTime now) const;
    std::int64_t NowSerialSeconds(SteadyTime now) const;
    void Set(const CalendarTime& time, SteadyTime now);

  private:
    std::int64_t set_serial_seconds_;
    SteadyTime set_at_;
};

}  // namespace vl3sim
