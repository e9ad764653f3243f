#pragma once
// Payloads of the configuration answers (function 3) and of the units block
// (function 4 parameter 34), built from the meter's data.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "core/protocol/bytes.h"
#include "sim/calendar_time.h"
#include "sim/meter_data.h"

namespace vl3sim {

// A UTF-8 text as the meter stores it: Windows-1251 bytes, cut or zero-filled to `size`.
orteva::Bytes FixedText(const std::string& utf8, std::size_t size);

// Seconds, minutes, hours, day, month, year - 2000, each a plain binary byte.
orteva::Bytes DateTimeBytes(const CalendarTime& time);

// Payload of function 3 with this parameter, or nullopt for a parameter the meter does
// not have. `clock_now` is the meter clock at the moment of the answer.
std::optional<orteva::Bytes> ConfigPayload(std::uint8_t parameter, const MeterData& data,
                                           const CalendarTime& clock_now);

}  // namespace vl3sim
