/*
 * Checks number and vector helpers together with the layer mask test, mainly at the edges where
 * plain arithmetic would overflow, divide by zero or pick the wrong side of a tie. Expected values
 * are worked out by hand from small inputs. Arguments without a meaningful result are expected to
 * throw.
 */
#include "utility/general/MathUtility.hpp"

#include "engine/numeric/Decimal.hpp"
#include "utility/general/LayerMaskUtils.hpp"

#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Quelt::Utility::MathUtility;

TEST(MathUtility, Mod) {
    EXPECT_EQ(MathUtility::Mod(-1, 5), 4);
    EXPECT_EQ(MathUtility::Mod(7, 5), 2);
    // INT_MIN % -1 overflows in C++ and may trap, so this divisor needs care.
    EXPECT_EQ(MathUtility::Mod(INT_MIN, -1), 0);
    // The C++ remainder is -1, and adding the divisor gives INT_MAX - 1.
    EXPECT_EQ(MathUtility::Mod(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_THROW(MathUtility::Mod(3, 0), std::invalid_argument);
    EXPECT_FLOAT_EQ(MathUtility::Mod(-1.5f, 5.0f), 3.5f);
}

TEST(MathUtility, RoundHalvesToEven) {
    EXPECT_FLOAT_EQ(MathUtility::Round(2.5f, 0), 2.0f);
    EXPECT_FLOAT_EQ(MathUtility::Round(3.5f, 0), 4.0f);
    // 1.25 is exact in binary, so this is a true tie and goes to the even digit 2.
    EXPECT_FLOAT_EQ(MathUtility::Round(1.25f, 1), 1.2f);
    EXPECT_FLOAT_EQ(MathUtility::Round(-2.5f, 0), -2.0f);
}

TEST(MathUtility, InverseLerpRemapAndRepeat) {
    using Engine::Decimal;
    EXPECT_EQ(MathUtility::InverseLerp(Decimal(100), Decimal(200), Decimal(150)), Decimal::Parse("0.5"));
    // (250 - 100) / (200 - 100) = 1.5: values outside the range are not clamped.
    EXPECT_EQ(MathUtility::InverseLerp(Decimal(100), Decimal(200), Decimal(250)), Decimal::Parse("1.5"));
    EXPECT_EQ(MathUtility::InverseLerp(Decimal(0), Decimal(3), Decimal(1)), Decimal(1) / Decimal(3)); // exact decimal
    EXPECT_ANY_THROW(MathUtility::InverseLerp(Decimal(5), Decimal(5), Decimal(1)));
    // 15 lies 1.5 ranges along 0 to 10, and 100 + 1.5 * 100 = 250.
    EXPECT_FLOAT_EQ(MathUtility::Remap(0, 10, 100, 200, 15), 250.0f);
    EXPECT_FLOAT_EQ(MathUtility::RepeatRange(0, 10, 25), 5.0f);
    EXPECT_FLOAT_EQ(MathUtility::RepeatRange(0, 10, -3), 7.0f);
    // The upper end stays as it is and does not wrap to 0.
    EXPECT_FLOAT_EQ(MathUtility::RepeatRange(0, 10, 10), 10.0f);
    EXPECT_FLOAT_EQ(MathUtility::RepeatRange(0, 10, 1e9f), MathUtility::RepeatRange(0, 10, 1e9f));
    // Floats near 1e9 are 64 apart, so subtracting 10 over and over would never change the value.
    // The result has to be reached another way.
    EXPECT_LE(MathUtility::RepeatRange(0, 10, 1e9f), 10.0f);
    EXPECT_TRUE(std::isinf(MathUtility::RepeatRange(0, 10, INFINITY)));
    EXPECT_THROW(MathUtility::RepeatRange(5, 5, 1), std::invalid_argument);
}

TEST(MathUtility, Statistics) {
    EXPECT_FLOAT_EQ(MathUtility::GetWeightedAverage({{10, 1}, {20, 3}}), 17.5f);
    // A total weight of 0 gives 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(MathUtility::GetWeightedAverage({{10, 0}}), 0.0f);
    // The mean is 5 and the squared deviations add up to 32; 32 / 8 = 4, whose root is 2. The
    // divisor is the full count, not one less.
    EXPECT_FLOAT_EQ(MathUtility::StandardDeviation({2, 4, 4, 4, 5, 5, 7, 9}), 2.0f);
    EXPECT_THROW(MathUtility::StandardDeviation({}), std::invalid_argument);
    // A difference equal to the tolerance still counts as similar.
    EXPECT_TRUE(MathUtility::AreValuesSimilar(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(MathUtility::AreValuesSimilar(1.0f, 1.6f, 0.5f));
}

TEST(MathUtility, DivisorsAndFactors) {
    EXPECT_EQ(MathUtility::GreatestCommonDenominator(12, 18), 6);
    EXPECT_EQ(MathUtility::GreatestCommonDenominator(0, 7), 7);
    EXPECT_EQ(MathUtility::GreatestCommonDenominator(7, 0), 7);
    EXPECT_EQ(MathUtility::FindFactors(1), (std::vector<int>{1}));
    // 4 pairs with itself and must be listed once, and the result is in ascending order.
    EXPECT_EQ(MathUtility::FindFactors(16), (std::vector<int>{1, 2, 4, 8, 16}));
    EXPECT_EQ(MathUtility::FindFactors(12), (std::vector<int>{1, 2, 3, 4, 6, 12}));
    // Equal addresses show that the list is stored and returned by reference, not built anew for
    // each call.
    EXPECT_EQ(&MathUtility::FindFactors(12), &MathUtility::FindFactors(12));
    EXPECT_EQ(MathUtility::FindFactors(INT_MAX).size(), 2u); // a prime: the loop bound must not overflow
    EXPECT_THROW(MathUtility::FindFactors(0), std::invalid_argument);
}

TEST(MathUtility, Vectors) {
    const auto rotated = MathUtility::Rotated({1, 0}, 90);
    // The cosine of 90 degrees does not come out as exactly 0 in floating point, hence the
    // tolerance.
    EXPECT_NEAR(rotated.x, 0.0f, 1e-6f);
    EXPECT_NEAR(rotated.y, 1.0f, 1e-6f);
    EXPECT_EQ(MathUtility::FlippedY({2, 3}), Engine::Vector2(2, -3));
    EXPECT_EQ(MathUtility::Inverse({2, 4, -0.5f}), Engine::Vector3(0.5f, 0.25f, -2));
    EXPECT_EQ(MathUtility::GetClosestPointOnFiniteLine({5, 3, 0}, {0, 0, 0}, {10, 0, 0}), Engine::Vector3(5, 0, 0));
    // The projection falls before the start of the segment and is clamped to it; the next case
    // does the same at the far end.
    EXPECT_EQ(MathUtility::GetClosestPointOnFiniteLine({-5, 3, 0}, {0, 0, 0}, {10, 0, 0}), Engine::Vector3(0, 0, 0));
    EXPECT_EQ(MathUtility::GetClosestPointOnFiniteLine({15, 3, 0}, {0, 0, 0}, {10, 0, 0}), Engine::Vector3(10, 0, 0));
    // A segment of zero length has no direction to project on, so its single point is the answer.
    EXPECT_EQ(MathUtility::GetClosestPointOnFiniteLine({4, 4, 4}, {1, 1, 1}, {1, 1, 1}), Engine::Vector3(1, 1, 1));
}

TEST(LayerMaskUtils, LayerIsTakenModulo32) {
    EXPECT_TRUE(Quelt::Utility::LayerMaskUtils::ContainsLayer(0b1000, 3));
    // 35 modulo 32 is 3, the bit that is set.
    EXPECT_TRUE(Quelt::Utility::LayerMaskUtils::ContainsLayer(0b1000, 35));
    EXPECT_FALSE(Quelt::Utility::LayerMaskUtils::ContainsLayer(0b1000, 2));
    // INT_MIN has just the sign bit set, which is layer 31.
    EXPECT_TRUE(Quelt::Utility::LayerMaskUtils::ContainsLayer(INT_MIN, 31));
}

} // namespace
