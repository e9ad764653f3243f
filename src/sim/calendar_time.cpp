/*
 * Converts between calendar fields, text and seconds counted from the start of 2000, and reads the
 * local clock. Day counting runs through days since 1970 on the proleptic Gregorian calendar in
 * both directions, shifted by the days up to 2000. Parsing checks the exact layout before reading
 * numbers, then the calendar limits.
 */
#include "sim/calendar_time.h"

#include <cstdio>
#include <ctime>

namespace vl3sim {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to the given civil date (proleptic Gregorian calendar).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Counting the year from March puts the leap day last, so a date in January or February
    // belongs to the previous year; the start of 2000 comes out as 10957 days.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    // Inverse of DaysFromCivil: splits the day count into 400-year eras, finds the year of the era
    // and the March-based day of the year, then maps March-based months back to January-based
    // ones.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

const std::int64_t kDaysTo2000 = DaysFromCivil(2000, 1, 1);

int DaysInMonth(int year, int month) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // With the Gregorian leap rule 2000 is a leap year and 2100 is not, so February 2100 has 28
    // days.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

bool CalendarTime::operator==(const CalendarTime& o) const {
    return year == o.year && month == o.month && day == o.day && hour == o.hour &&
           minute == o.minute && second == o.second;
}

bool IsValidCalendarTime(const CalendarTime& t) {
    return t.year >= 2000 && t.year <= 2255 && t.month >= 1 && t.month <= 12 && t.day >= 1 &&
           t.day <= DaysInMonth(t.year, t.month) && t.hour >= 0 && t.hour <= 23 && t.minute >= 0 &&
           t.minute <= 59 && t.second >= 0 && t.second <= 59;
}

std::optional<CalendarTime> ParseCalendarTime(const std::string& text) {
    static const char kPattern[] = "dddd-dd-dd dd:dd:dd";
    // Matching the pattern character by character guarantees that sscanf below fills all six
    // fields from digits.
    if (text.size() != sizeof kPattern - 1) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (kPattern[i] == 'd' ? !digit : text[i] != kPattern[i]) return std::nullopt;
    }
    CalendarTime t;
    std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &t.year, &t.month, &t.day, &t.hour,
                &t.minute, &t.second);
    if (!IsValidCalendarTime(t)) return std::nullopt;
    return t;
}

std::string FormatCalendarTime(const CalendarTime& t) {
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    return text;
}

std::int64_t ToSerialSeconds(const CalendarTime& t) {
    const std::int64_t days = DaysFromCivil(t.year, t.month, t.day) - kDaysTo2000;
    return days * kSecondsPerDay + t.hour * 3600 + t.minute * 60 + t.second;
}

CalendarTime FromSerialSeconds(std::int64_t seconds) {
    std::int64_t days = seconds / kSecondsPerDay;
    std::int64_t rest = seconds % kSecondsPerDay;
    // Division truncates towards zero, so a negative remainder borrows a day: -1 second becomes
    // 23:59:59 of the day before the start of 2000.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    CalendarTime t;
    CivilFromDays(days + kDaysTo2000, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

CalendarTime LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    CalendarTime t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    // A leap second reported as 60 is held at 59 so that the result stays valid.
    t.second = local.tm_sec > 59 ? 59 : local.tm_sec;
    return t;
}

}  // namespace vl3sim
