/*
 * Checks that RandomSource repeats its sequence for a given seed and respects the bounds of its
 * ranges. Fixed seeds make each run draw the same numbers.
 */
#include "engine/math/RandomSource.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <set>

namespace {

using Engine::RandomSource;

TEST(RandomSource, SameSeedSameDraws) {
    RandomSource a(42);
    RandomSource b(42);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(a.NextUInt(), b.NextUInt());
    }
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomSource, IntegerRangeExcludesTheTop) {
    RandomSource source(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = source.Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    // The top is excluded, leaving -2, -1, 0, 1 and 2, and 2000 draws must hit all five.
    EXPECT_EQ(seen.size(), 5u);
    // An empty or reversed range returns its first argument.
    EXPECT_EQ(source.Range(5, 5), 5);
    EXPECT_EQ(source.Range(5, 1), 5);
    // The width of this range, 2^32 - 1, does not fit an int.
    const int wide = source.Range(INT_MIN, INT_MAX);
    EXPECT_LT(wide, INT_MAX);
}

TEST(RandomSource, FloatDrawsStayInsideBothEnds) {
    RandomSource source(3);
    for (int i = 0; i < 5000; ++i) {
        const float unit = source.Value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
        const float ranged = source.Range(-1.5f, 2.5f);
        ASSERT_GE(ranged, -1.5f);
        ASSERT_LE(ranged, 2.5f);
    }
}

} // namespace
