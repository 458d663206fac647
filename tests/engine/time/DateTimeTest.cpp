/*
 * Checks the UTC date type: its calendar fields, arithmetic, range limits and ISO text form. The
 * tests treat the tick count as the real value, with fields and text as views of it, and so
 * compare ticks wherever precision matters. Constructors and arithmetic report bad values by
 * throwing std::out_of_range, while TryParseIso returns an empty optional instead.
 */
#include "engine/time/DateTime.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Engine::DateTime;
using Engine::TimeSpan;

TEST(DateTime, DefaultIsUnsetWithZeroTicks) {
    // Tick 0 is midnight on 1 January of year 1, so that moment and the unset state are the same
    // value.
    const DateTime unset;
    EXPECT_TRUE(unset.IsUnset());
    EXPECT_EQ(unset.Ticks(), 0);
    EXPECT_EQ(unset.ToIsoString(), "0001-01-01T00:00:00.0000000Z");
}

TEST(DateTime, CalendarFieldsAndUnixEpoch) {
    const DateTime epoch(1970, 1, 1);
    EXPECT_EQ(epoch.Ticks(), DateTime::UnixEpochTicks);
    // The last argument counts ticks within the second, up to 9999999; one tick is 100
    // nanoseconds.
    const DateTime leap(2024, 2, 29, 23, 59, 58, 1234567);
    EXPECT_EQ(leap.Year(), 2024);
    EXPECT_EQ(leap.Month(), 2);
    EXPECT_EQ(leap.Day(), 29);
    EXPECT_EQ(leap.Hour(), 23);
    EXPECT_EQ(leap.Minute(), 59);
    EXPECT_EQ(leap.Second(), 58);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 9999999).Ticks(), DateTime::MaxTicks);
    // 2023 is not divisible by 4, and 1900 is divisible by 100 but not by 400, so neither has a 29
    // February. 2000 is divisible by 400 and does.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
}

TEST(DateTime, NowIsUtcAndAdvances) {
    const DateTime first = DateTime::UtcNow();
    EXPECT_GT(first.Year(), 2020);
    // Not strictly less, because two quick readings may fall on the same tick.
    EXPECT_LE(first, DateTime::UtcNow());
}

TEST(DateTime, AddAndSubtract) {
    const DateTime start(2026, 12, 31, 12);
    EXPECT_EQ(start.AddDays(1), DateTime(2027, 1, 1, 12));
    EXPECT_EQ(start.AddHours(-12.5), DateTime(2026, 12, 30, 23, 30));
    EXPECT_EQ(start.AddDays(1) - start, TimeSpan::FromHours(24));
    EXPECT_EQ(start - start.AddHours(2), TimeSpan::FromHours(-2));
    // 0.001 hours is 3.6 seconds, so small fractions must not be lost.
    EXPECT_LT(start, start.AddHours(0.001));
    // One step below tick 0 and one beyond the last day of year 9999.
    EXPECT_THROW(DateTime().AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 31).AddDays(2), std::out_of_range);
}

TEST(DateTime, IsoTextRoundTripsExactTicks) {
    // Covers both ends of the range, a single tick and a fraction with all seven digits in use.
    const DateTime cases[] = {DateTime(), DateTime(2026, 12, 30, 5, 40, 1, 1), DateTime(2024, 2, 29, 0, 0, 0, 9999999),
                              DateTime(DateTime::MaxTicks)};
    for (const DateTime& value : cases) {
        const auto parsed = DateTime::TryParseIso(value.ToIsoString());
        ASSERT_TRUE(parsed.has_value()) << value.ToIsoString();
        EXPECT_EQ(parsed->Ticks(), value.Ticks()) << value.ToIsoString();
    }
}

TEST(DateTime, IsoParsing) {
    struct Case {
        const char* text;
        bool valid;
        long long ticksPastSecond;
    };
    // Fractions are scaled to seven digits, so ".5" is 5000000 ticks and ".0000001" is 1. Eight
    // digits, a dot without digits, a missing zone and trailing characters are rejected.
    const Case cases[] = {
        {"2026-01-02T03:04:05Z", true, 0},           {"2026-01-02T03:04:05.5Z", true, 5000000},
        {"2026-01-02T03:04:05.0000001Z", true, 1},   {"2026-01-02T03:04:05.1234567+00:00", true, 1234567},
        {"2026-01-02T03:04:05.12345678Z", false, 0}, {"2026-01-02T03:04:05.Z", false, 0},
        {"2026-01-02T03:04:05", false, 0},           {"2026-01-02 03:04:05Z", false, 0},
        {"2026-02-30T03:04:05Z", false, 0},          {"2026-01-02T24:00:00Z", false, 0},
        {"0000-01-01T00:00:00Z", false, 0},          {"", false, 0},
        {"2026-01-02T03:04:05Zjunk", false, 0},
    };
    for (const Case& c : cases) {
        const auto parsed = DateTime::TryParseIso(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed && c.valid) {
            // The valid rows share the same date and second, so a row needs to state only its
            // fraction.
            EXPECT_EQ(parsed->Ticks(), DateTime(2026, 1, 2, 3, 4, 5, c.ticksPastSecond).Ticks()) << c.text;
        }
    }
}

} // namespace
