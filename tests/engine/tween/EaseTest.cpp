/*
 * Evaluates easing curves as plain functions of progress and looks them up by name. Shared
 * end-point rules are checked in a loop over the enum, then exact values and overshoots for chosen
 * curves, then the handling of bad names and bad progress.
 */
#include "engine/tween/Ease.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <string>

using Engine::Ease;

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // The loop relies on enum values running without gaps from 0 to InOutBounce; an ease added
    // after that one would not be visited.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease ease = static_cast<Ease>(i);
        SCOPED_TRACE(std::string(Engine::EaseName(ease)));
        EXPECT_EQ(Engine::EvaluateEase(ease, 0.0f), 0.0f);
        EXPECT_EQ(Engine::EvaluateEase(ease, 1.0f), 1.0f);
        // Continuous near both ends.
        EXPECT_NEAR(Engine::EvaluateEase(ease, 0.0001f), 0.0f, 0.02f);
        EXPECT_NEAR(Engine::EvaluateEase(ease, 0.9999f), 1.0f, 0.02f);
        // Names round-trip, case-insensitively.
        EXPECT_EQ(Engine::EaseFromName(Engine::EaseName(ease)), ease);
    }
}

TEST(EaseTest, KnownMidpointsAndOvershoots) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The expected values follow from the formulas: InOutQuad at 0.25 is 2 * 0.25^2 = 0.125,
    // OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, and OutSine at 1/3 is sin(30 degrees) = 0.5. Unset
    // gives the same 0.75 as OutQuad.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},   {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutCubic, 0.5f, 0.5f},     {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::OutSine, 1.0f / 3.0f, 0.5f}, {Ease::Unset, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Engine::EaseName(c.ease)));
        EXPECT_NEAR(Engine::EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
    // Back and elastic curves leave the 0 to 1 range between their ends, so the result must not be
    // clamped.
    EXPECT_LT(Engine::EvaluateEase(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Engine::EvaluateEase(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(Engine::EvaluateEase(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(EaseTest, UnknownNamesAndOutOfRangeProgress) {
    EXPECT_EQ(Engine::EaseFromName("outcubic"), Ease::OutCubic);
    EXPECT_FALSE(Engine::EaseFromName("Wobble").has_value());
    EXPECT_FALSE(Engine::EaseFromName("").has_value());
    // Progress is clamped before the curve is applied, and NaN counts as 0.
    EXPECT_EQ(Engine::EvaluateEase(Ease::OutBack, -3.0f), 0.0f);
    EXPECT_EQ(Engine::EvaluateEase(Ease::OutBack, 7.0f), 1.0f);
    EXPECT_EQ(Engine::EvaluateEase(Ease::OutBack, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(Engine::DefaultEase, Ease::OutQuad);
}
