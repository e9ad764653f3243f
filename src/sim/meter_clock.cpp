/*
 * Keeps the meter's calendar time as serial seconds anchored to a steady-clock moment. Now adds
 * the whole seconds elapsed since that moment, and Set replaces both the anchor time and the
 * calendar time.
 */
#include "sim/meter_clock.h"

namespace vl3sim {

MeterClock::MeterClock(const CalendarTime& start, SteadyTime at)
    : set_serial_seconds_(ToSerialSeconds(start)), set_at_(at) {}

std::int64_t MeterClock::NowSerialSeconds(SteadyTime now) const {
    // duration_cast truncates, so a fraction of a second does not advance the clock.
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - set_at_);
    return set_serial_seconds_ + elapsed.count();
}

CalendarTime MeterClock::Now(SteadyTime now) const {
    return FromSerialSeconds(NowSerialSeconds(now));
}

void MeterClock::Set(const CalendarTime& time, SteadyTime now) {
    set_serial_seconds_ = ToSerialSeconds(time);
    set_at_ = now;
}

}  // namespace vl3sim
