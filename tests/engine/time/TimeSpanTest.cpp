/*
 * Converts seconds and hours into tick-based spans, then checks totals, whole parts, clock text
 * and arithmetic. Values that do not fit must throw.
 */
#include "engine/time/TimeSpan.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

namespace {

using Engine::TimeSpan;

TEST(TimeSpan, TotalsAndParts) {
    const TimeSpan span = TimeSpan::FromSeconds(2 * 86400 + 3 * 3600 + 4 * 60 + 5.5);
    // 172800 + 10800 + 240 + 5.5 = 183845.5; the totals keep the fraction that the whole parts
    // drop.
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 183845.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 183845.5 / 3600);
    EXPECT_EQ(span.Days(), 2);
    EXPECT_EQ(span.Hours(), 3);
    EXPECT_EQ(span.Minutes(), 4);
    EXPECT_EQ(span.Seconds(), 5);
    // Parts truncate toward zero and carry the sign: -5.5 seconds gives -5, not -6.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -2);
    EXPECT_EQ(negative.Hours(), -3);
    EXPECT_EQ(negative.Seconds(), -5);
}

TEST(TimeSpan, ClockTextShowsTheHoursPartOnly) {
    struct Case {
        double seconds;
        const char* text;
    };
    // Days, fractions and the sign are all lost in this text: 90000 s is 25 hours but reads
    // 01:00:00.
    const Case cases[] = {
        {0, "00:00:00"},
        {59.9, "00:00:59"},
        {3600 * 11 + 61, "11:01:01"},
        {86400 + 3600, "01:00:00"},
        {-(3600 * 2 + 5), "02:00:05"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSpan::FromSeconds(c.seconds).ToHoursMinutesSeconds(), c.text) << c.seconds;
    }
}

TEST(TimeSpan, SumsAndConversionLimits) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5) + TimeSpan::FromSeconds(2), TimeSpan::FromSeconds(3.5));
    EXPECT_EQ(TimeSpan::FromHours(1) - TimeSpan::FromSeconds(3600), TimeSpan::Zero());
    EXPECT_EQ(TimeSpan::FromSeconds(0.00000005).Ticks(), 1); // rounds to the nearest tick
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::out_of_range);
    EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::out_of_range);
    // The sum must throw rather than wrap to a negative tick count.
    EXPECT_THROW(TimeSpan(std::numeric_limits<std::int64_t>::max()) + TimeSpan(1), std::overflow_error);
}

} // namespace
