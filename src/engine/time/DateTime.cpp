/*
 * Maps calendar dates and ISO text to a single tick count and back. Dates go through a day number
 * computed with years that start in March, which puts the leap day at the end of the year and lets
 * plain integer arithmetic replace month tables. The constructors and Add throw when a result
 * would leave the supported range, so the date getters can rely on ticks between 0 and MaxTicks.
 * TryParseIso makes the same checks beforehand and reports bad input as an empty optional.
 */
#include "engine/time/DateTime.hpp"

#include <chrono>
#include <cstdio>
#include <stdexcept>

namespace Engine {
namespace {

constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must already be within 1 to 12, since it indexes the table.
constexpr int DaysInMonth(int year, int month) {
    constexpr int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// Days from 0001-01-01 to the given date of the proleptic Gregorian calendar.
constexpr std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as months 10 and 11 of the previous year. For 1970-01-01 this
    // gives y = 1969, era 4, year 369 of the era and day 306, so the result is 584388 + 135080 -
    // 306 = 719162.
    const int y = month <= 2 ? year - 1 : year;
    const int era = y / 400; // y >= 0 for every supported year
    const int yearOfEra = y - era * 400;
    const int shiftedMonth = month > 2 ? month - 3 : month + 9;
    // The fraction reproduces the 31 and 30 day pattern from March on: April (1) starts at day 31,
    // May (2) at day 61.
    const int dayOfYear = (153 * shiftedMonth + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Days of the shifted calendar (starting 0000-03-01) minus those before 0001-01-01.
    return static_cast<std::int64_t>(era) * 146097 + dayOfEra - 306;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

// Inverts DaysFromCivil for day numbers from 0 up: 719162 becomes 1970-01-01 again.
constexpr CivilDate CivilFromDays(std::int64_t daysSinceStart) {
    const std::int64_t z = daysSinceStart + 306;
    const std::int64_t era = z / 146097;
    const int dayOfEra = static_cast<int>(z - era * 146097);
    // Takes out the leap days so that dividing by 365 gives the year. The last term matters only
    // on day 146096, the final day of an era, which would otherwise land in year 400 instead of
    // 399.
    const int yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int shiftedMonth = (5 * dayOfYear + 2) / 153;
    const int day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const int month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    const int year = static_cast<int>(era * 400) + yearOfEra + (month <= 2 ? 1 : 0);
    return {year, month, day};
}

CivilDate DateOf(std::int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay);
}

// Reads exactly count digits, with no sign or spaces allowed. The position moves only on success,
// but value may hold a partial number after a failure.
bool ReadDigits(std::string_view text, std::size_t& position, std::size_t count, int& value) {
    if (position + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[position + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    position += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& position, char expected) {
    if (position < text.size() && text[position] == expected) {
        ++position;
        return true;
    }
    return false;
}

} // namespace

DateTime::DateTime(std::int64_t ticksValue) : ticks(ticksValue) {
    if (ticksValue < 0 || ticksValue > MaxTicks) {
        throw std::out_of_range("DateTime ticks out of range");
    }
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, std::int64_t extraTicks) {
    // The month is tested before DaysInMonth uses it, so this order must stay. 2023-02-29 is
    // refused and 2024-02-29 accepted; second 60 is refused too.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || extraTicks < 0 ||
        extraTicks >= TimeSpan::TicksPerSecond) {
        throw std::out_of_range("DateTime: not a valid date and time");
    }
    ticks = DaysFromCivil(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond + extraTicks;
}

DateTime DateTime::UtcNow() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // The cast drops anything finer than one tick; adding UnixEpochTicks moves the zero point from
    // 1970 to year 1.
    const auto hundredNanoseconds =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(sinceEpoch);
    return DateTime(UnixEpochTicks + hundredNanoseconds.count());
}

int DateTime::Year() const {
    return DateOf(ticks).year;
}
int DateTime::Month() const {
    return DateOf(ticks).month;
}
int DateTime::Day() const {
    return DateOf(ticks).day;
}

DateTime DateTime::Add(TimeSpan span) const {
    std::int64_t sum = 0;
    // Signed overflow would be undefined, so the builtin detects it before the range test looks at
    // the sum.
    if (__builtin_add_overflow(ticks, span.Ticks(), &sum) || sum < 0 || sum > MaxTicks) {
        throw std::out_of_range("DateTime: the result is out of range");
    }
    return DateTime(sum);
}

std::string DateTime::ToIsoString() const {
    const CivilDate date = DateOf(ticks);
    char text[64];
    // The remainder is padded to seven digits, so 5 ticks past a second print as ".0000005Z".
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%07lldZ", date.year, date.month, date.day, Hour(),
                  Minute(), Second(), static_cast<long long>(ticks % TimeSpan::TicksPerSecond));
    return text;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) {
    std::size_t at = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Short-circuiting stops at the first mismatch, and each successful read leaves the cursor at
    // the next part.
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day) || !Expect(text, at, 'T') ||
        !ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, second)) {
        return std::nullopt;
    }
    std::int64_t fraction = 0;
    if (Expect(text, at, '.')) {
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // An eighth digit is finer than a tick and makes the text invalid; it isn't rounded.
            if (++digits > 7) {
                return std::nullopt;
            }
            fraction = fraction * 10 + (text[at++] - '0');
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales a short fraction up to ticks: ".5" reads as 5 and becomes 5,000,000.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    // Compares the whole remainder, so trailing characters after the zone fail as well.
    const std::string_view zone = text.substr(at);
    if (zone != "Z" && zone != "+00:00") {
        return std::nullopt;
    }
    // Checked here so that an impossible date gives no value instead of the constructor's
    // exception. Digits alone can't form a negative number or a year above 9999, so those bounds
    // need no test.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 ||
        second > 59) {
        return std::nullopt;
    }
    return DateTime(year, month, day, hour, minute, second, fraction);
}

} // namespace Engine
