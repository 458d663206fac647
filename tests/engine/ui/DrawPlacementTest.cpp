#include "engine/ui/DrawPlacement.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Affine2;
using Engine::DrawPlacement;
using Engine::Rect;

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST(DrawPlacement, FlipsYAndScalesAroundThePivot) {
    // A 100 x 40 element with its pivot at its centre, placed at (270, 900) on a 960-high canvas, scale 2.
    const Rect local{-50, -20, 100, 40};
    const auto placement = DrawPlacement::From(Affine2::FromPlacement({270, 900}, 0, {2, 2}), local, 960);
    ExpectRect(placement.box, {170, 20, 200, 80});
    EXPECT_EQ(placement.rotation, 0);
    EXPECT_FALSE(placement.flipX || placement.flipY);
}

TEST(DrawPlacement, CounterClockwiseRotationDrawsAsNegativeClockwiseDegrees) {
    const Rect local{0, 0, 10, 10}; // pivot at the lower-left corner
    const auto placement = DrawPlacement::From(Affine2::FromPlacement({100, 100}, 75, {1, 1}), local, 960);
    EXPECT_NEAR(placement.rotation, -75, 1e-3f);
    EXPECT_NEAR(placement.pivot.x, 0, 1e-6f);
    EXPECT_NEAR(placement.pivot.y, 1, 1e-6f); // lower-left is the bottom of the y-down unit square
    ExpectRect(placement.box, {100, 850, 10, 10});
}

TEST(DrawPlacement, BoundsCoverARotatedRectangle) {
    const Rect local{-5, -5, 10, 10};
    const Rect bounds = DrawPlacement::Bounds(Affine2::FromPlacement({50, 50}, 45, {1, 1}), local, 100);
    const float half = 5 * std::sqrt(2.0f);
    ExpectRect(bounds, {50 - half, 50 - half, 2 * half, 2 * half});
}

} // namespace
