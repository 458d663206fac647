#pragma once

#include "engine/time/TimeSpan.hpp"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A UTC date and time in 100-nanosecond ticks since 0001-01-01T00:00:00Z.
// The default value (zero ticks) stands for "unset".
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999; // 9999-12-31T23:59:59.9999999Z
    // Ticks at 1970-01-01T00:00:00Z.
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    constexpr DateTime() = default;
    // Throws std::out_of_range outside 0 ... MaxTicks.
    explicit DateTime(std::int64_t ticks);
    // A calendar date and time; throws std::out_of_range for a date or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, std::int64_t extraTicks = 0);

    static DateTime UtcNow();

    constexpr std::int64_t Ticks() const { return ticks; }
    constexpr bool IsUnset() const { return ticks == 0; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24); }
    int Minute() const { return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60); }
    int Second() const { return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60); }

    // Results outside the representable range throw std::out_of_range.
    DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
    DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
    DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
    DateTime Add(TimeSpan span) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }

    constexpr auto operator<=>(const DateTime&) const = default;

    // "yyyy-MM-ddTHH:mm:ss.fffffffZ", always seven fraction digits.
    std::string ToIsoString() const;
    // Reads "yyyy-MM-ddTHH:mm:ss", optionally followed by "." and 1 to 7 fraction digits, then "Z"
    // (or "+00:00"). Gives no value for anything else, including dates that do not exist.
    static std::optional<DateTime> TryParseIso(std::string_view text);

private:
    std::int64_t ticks = 0;
};

} // namespace Engine
