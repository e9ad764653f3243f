#pragma once
// Configuration writing as the meter handles it: the password request unlocks writes,
// each write is checked and held back, and the finish request applies what was written
// and locks the meter again. Holding the writes back until the finish lets a program
// that changes the network address go on addressing the meter by its old address until
// the end of its writing sequence.

#include <optional>

#include "core/protocol/bytes.h"
#include "sim/calendar_time.h"
#include "sim/meter_clock.h"
#include "sim/meter_data.h"
#include "sim/reply.h"

namespace vl3sim {

class ConfigWriteSession {
  public:
    // `request` is the whole request without its checksum.
    Reply Password(const orteva::Bytes& request, const MeterData& data);
    Reply Write(const orteva::Bytes& request);
    Reply Finish(MeterData& data, MeterClock& clock, SteadyTime now);

  private:
    bool unlocked_ = false;
    std::optional<MeterData> pending_;
    std::optional<CalendarTime> pending_clock_;
};

}  // namespace vl3sim
