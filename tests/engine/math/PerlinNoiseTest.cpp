#include "engine/math/PerlinNoise.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Engine::PerlinNoise;

TEST(PerlinNoise, RangeAndLatticePoints) {
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 200; ++i) {
        for (int j = 0; j < 200; ++j) {
            const float value = PerlinNoise::Sample(i * 0.137f - 10.0f, j * 0.173f - 9408.5f);
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
    }
    EXPECT_GE(lowest, 0.0f);
    EXPECT_LE(highest, 1.0f);
    // A real curve, not a constant: it spreads well around the middle.
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GT(highest, 0.75f);
    EXPECT_FLOAT_EQ(PerlinNoise::Sample(3.0f, -7.0f), 0.5f);
}

TEST(PerlinNoise, SameCurveEveryCallAndContinuous) {
    // Pinned values: a change of the lattice would change every stock's price history in saved games.
    EXPECT_FLOAT_EQ(PerlinNoise::Sample(0.25f, 0.5f), 0.556030273f);
    EXPECT_FLOAT_EQ(PerlinNoise::Sample(12.3f, 45.5f), 0.540770054f);
    EXPECT_FLOAT_EQ(PerlinNoise::Sample(-100.7f, -9407.5f), 0.515233994f);
    const float a = PerlinNoise::Sample(12.3f, 45.5f);
    const float b = PerlinNoise::Sample(12.3001f, 45.5f);
    EXPECT_NEAR(a, b, 0.001f);
    EXPECT_FLOAT_EQ(PerlinNoise::Sample(NAN, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(PerlinNoise::Sample(1e30f, 1.0f), PerlinNoise::Sample(1e30f, 1.0f));
}

} // namespace
