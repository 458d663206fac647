/*
 * Checks the scrolling arithmetic on plain numbers, without a scene or a scroll view. The cases
 * cover how far content must move to return to its edges, how a pull past an edge is damped, how
 * motion continues after release, and how a content position maps to the range 0 to 1. Position
 * and velocity belong to the caller and are updated in place by each release step.
 */
#include "engine/ui/ScrollMotion.hpp"

#include <gtest/gtest.h>

namespace {

namespace SM = Engine::ScrollMotion;
using Engine::Rect;
using Engine::ScrollMotionSettings;
using Engine::ScrollMovement;
using Engine::Vector2;

TEST(ScrollMotion, OffsetBringsOverstretchedContentBack) {
    const Rect view{0, 0, 100, 100};
    const Rect content{-50, 0, 300, 100}; // in bounds horizontally: view inside content
    EXPECT_EQ(SM::OverstretchOffset(view, content, true, true, {}, ScrollMovement::Elastic), Vector2(0, 0));
    // Dragged 60 right: the content's left edge is 10 inside the viewport.
    EXPECT_EQ(SM::OverstretchOffset(view, content, true, true, {60, 0}, ScrollMovement::Elastic), Vector2(-10, 0));
    // Dragged far left: its right edge is 50 inside.
    EXPECT_EQ(SM::OverstretchOffset(view, content, true, false, {-200, 0}, ScrollMovement::Clamped), Vector2(50, 0));
    // The same drag that gave -10 above gives nothing here, as unrestricted movement has no edge
    // to return to.
    EXPECT_EQ(SM::OverstretchOffset(view, content, true, true, {60, 0}, ScrollMovement::Unrestricted), Vector2(0, 0));
    // A disabled axis never reports an offset.
    EXPECT_EQ(SM::OverstretchOffset(view, content, false, true, {60, 0}, ScrollMovement::Elastic), Vector2(0, 0));
}

// The content is 150 shorter than the viewport. With the pivot at the top, all of that is added
// below, so the bounds start at 150 - 150 = 0 and are 200 high. Unexpanded, its lower edge would
// count as 150 inside the viewport.
TEST(ScrollMotion, SmallContentRestsAroundItsPivot) {
    const Rect view{0, 0, 100, 200};
    const Rect content{0, 150, 100, 50}; // pivot at its top
    const Rect bounds = SM::ExpandedContentBounds(view, content, {0.5f, 1.0f});
    EXPECT_EQ(bounds, Rect(0, 0, 100, 200));
    EXPECT_EQ(SM::OverstretchOffset(view, bounds, false, true, {}, ScrollMovement::Elastic), Vector2(0, 0));
}

TEST(ScrollMotion, RubberBandHoldsBackMoreTheFurtherItGoes) {
    EXPECT_FLOAT_EQ(SM::RubberDelta(0, 100), 0);
    const float small = SM::RubberDelta(10, 100);
    const float large = SM::RubberDelta(100, 100);
    EXPECT_GT(small, 0);
    EXPECT_LT(small, 10);
    // Compares movement per unit pulled, so the longer pull must yield a smaller share.
    EXPECT_LT(large / 100, small / 10);
    EXPECT_LT(large, 100); // never beyond the viewport size
    EXPECT_FLOAT_EQ(SM::RubberDelta(-10, 100), -small);
    EXPECT_FLOAT_EQ(SM::RubberDelta(10, 0), 0);
}

TEST(ScrollMotion, InertiaGlidesAndDecaysToAStop) {
    ScrollMotionSettings settings;
    float position = 0;
    float velocity = 1000;
    SM::Release(position, velocity, 0, 1.0f / 60, settings);
    EXPECT_GT(position, 0);
    EXPECT_LT(velocity, 1000);
    // Velocity must reach exactly zero for the loop to end early; 600 steps, or ten seconds, is
    // the limit.
    for (int frame = 0; frame < 600 && velocity != 0; ++frame) {
        SM::Release(position, velocity, 0, 1.0f / 60, settings);
    }
    EXPECT_EQ(velocity, 0);
    // A glide from 1000 units a second covers about v / -ln(rate) units.
    EXPECT_NEAR(position, 1000 / 2.0f, 30);

    settings.inertia = false;
    velocity = 500;
    const float before = position;
    SM::Release(position, velocity, 0, 1.0f / 60, settings);
    EXPECT_EQ(velocity, 0);
    EXPECT_EQ(position, before);
}

TEST(ScrollMotion, ElasticEdgeSpringsBackWithoutOvershoot) {
    const ScrollMotionSettings settings;
    float position = 40; // 40 beyond the edge at 0
    float velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The offset back to the edge is worked out afresh each step because the previous one
        // moved the position; it starts at -40.
        SM::Release(position, velocity, 0 - position, 1.0f / 60, settings);
        ASSERT_GE(position, -1e-3f);
    }
    EXPECT_NEAR(position, 0, 0.05f);
}

TEST(ScrollMotion, NormalizedPositionRoundTrips) {
    // View 100 wide at 0; content 400 wide.
    EXPECT_FLOAT_EQ(SM::NormalizedPosition(0, 100, 0, 400), 0);
    // The hidden length is 400 - 100 = 300, so content starting at -300 has gone the whole way.
    EXPECT_FLOAT_EQ(SM::NormalizedPosition(0, 100, -300, 400), 1);
    EXPECT_FLOAT_EQ(SM::NormalizedPosition(0, 100, -150, 400), 0.5f);
    // Returns a distance to move, not a target: from -150 to 0 is +150, and to -300 is -150.
    EXPECT_FLOAT_EQ(SM::MoveForNormalizedPosition(0, 0, 100, -150, 400), 150);
    EXPECT_FLOAT_EQ(SM::MoveForNormalizedPosition(1, 0, 100, -150, 400), -150);
    // Content narrower than the viewport has no hidden length, and reads 0.
    EXPECT_FLOAT_EQ(SM::NormalizedPosition(0, 100, 0, 80), 0);
}

} // namespace
