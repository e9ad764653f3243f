#pragma once
// A wall-clock moment as the meter keeps it: plain calendar fields, no time zone.

#include <cstdint>
#include <optional>
#include <string>

namespace vl3sim {

struct CalendarTime {
    int year = 2000;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;

    bool operator==(const CalendarTime& other) const;
};

// "YYYY-MM-DD hh:mm:ss"; nullopt for anything else or an impossible date.
// The meter stores the year as year - 2000 in one byte, so 2000..2255 only.
std::optional<CalendarTime> ParseCalendarTime(const std::string& text);
std::string FormatCalendarTime(const CalendarTime& time);

bool IsValidCalendarTime(const CalendarTime& time);

// Seconds since 2000-01-01 00:00:00 counted on the proleptic calendar (no leap
// seconds, no daylight saving), and back. Used for advancing the meter clock.
std::int64_t ToSerialSeconds(const CalendarTime& time);
CalendarTime FromSerialSeconds(std::int64_t seconds);

// The computer's local time now.
CalendarTime LocalTimeNow();

}  // namespace vl3sim
