/*
 * Converts fractional units to whole ticks and does tick arithmetic that throws instead of
 * wrapping. The From functions share one rounding and range check.
 */
#include "engine/time/TimeSpan.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Engine {
namespace {

TimeSpan FromUnits(double amount, std::int64_t ticksPerUnit) {
    const double ticks = std::round(amount * static_cast<double>(ticksPerUnit));
    // 2^63 is exactly representable; anything at or above it does not fit.
    constexpr double limit = 9223372036854775808.0;
    // Negated so that NaN, which fails both comparisons, throws too. The check must come before
    // the cast, because converting an out-of-range double to an integer is undefined.
    if (!(ticks > -limit && ticks < limit)) {
        throw std::out_of_range("TimeSpan is out of range");
    }
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromDays(double days) {
    return FromUnits(days, TicksPerDay);
}

// A span of 25 h 1 min gives "01:01:00", and -90 s gives "00:01:30".
std::string TimeSpan::ToHoursMinutesSeconds() const {
    char text[40];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    std::int64_t sum = 0;
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) {
        throw std::overflow_error("TimeSpan overflowed");
    }
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(ticks, other.ticks, &difference)) {
        throw std::overflow_error("TimeSpan overflowed");
    }
    return TimeSpan(difference);
}

TimeSpan TimeSpan::operator-() const {
    // Going through subtraction makes the smallest tick count throw, as its negation does not fit.
    return TimeSpan(0) - *this;
}

} // namespace Engine
