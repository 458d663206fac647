/*
 * Pins down the arithmetic that places a rectangle in its parent from anchors, pivot, position and
 * size, and that of the 2D transform built from such a placement. Most rectangle cases start from
 * one stretched geometry, change a single input and check what moved and what stayed.
 */
#include "engine/ui/RectGeometry.hpp"

#include "engine/ui/Affine2.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Affine2;
using Engine::Rect;
using Engine::RectGeometry;
using Engine::Vector2;

// Compares each component within 1e-4, because the derived values pass through float arithmetic.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

RectGeometry Stretched() {
    RectGeometry g;
    g.anchorMin = {0, 0};
    g.anchorMax = {1, 1};
    g.sizeDelta = {-20, -10};
    g.anchoredPosition = {5, 2};
    return g;
}

// The pivot is left at its default, the centre. The lower offset is 5 - (-20 * 0.5) = 15 and 2 + 5
// = 7; the upper is 5 - 10 = -5 and 2 - 5 = -3.
TEST(RectGeometry, OffsetsFollowFromPositionSizeAndPivot) {
    const RectGeometry g = Stretched();
    ExpectNear(g.OffsetMin(), {15, 7});
    ExpectNear(g.OffsetMax(), {-5, -3});
}

TEST(RectGeometry, SettingOneOffsetKeepsTheOtherEdge) {
    RectGeometry g = Stretched();
    const Vector2 max = g.OffsetMax();
    // Holding the upper offset at (-5, -3) makes the size delta (-35, -3), so position and size
    // must both change.
    g.SetOffsetMin({30, 0});
    ExpectNear(g.OffsetMin(), {30, 0});
    ExpectNear(g.OffsetMax(), max);
    const Vector2 min = g.OffsetMin();
    g.SetOffsetMax({0, 0});
    ExpectNear(g.OffsetMin(), min);
    ExpectNear(g.OffsetMax(), {0, 0});
}

// Setting an anchor moves nothing but the anchor: the offsets and the anchored position stay.
TEST(RectGeometry, SettingAnAnchorKeepsOffsetsAndPosition) {
    RectGeometry g = Stretched();
    const Vector2 min = g.OffsetMin();
    const Vector2 max = g.OffsetMax();
    g.anchorMax.x = 0.3f;
    EXPECT_EQ(g.anchorMin, Vector2(0, 0));
    EXPECT_EQ(g.anchorMax, Vector2(0.3f, 1));
    ExpectNear(g.OffsetMin(), min);
    ExpectNear(g.OffsetMax(), max);
    EXPECT_EQ(g.anchoredPosition, Vector2(5, 2));
    // The fill now covers 30 % of the parent's width less the offsets.
    EXPECT_NEAR(g.Size({200, 100}).x, 200 * 0.3f - 20, 1e-4f);
}

TEST(RectGeometry, SettingThePivotKeepsAnchoredPositionAndSizeDelta) {
    RectGeometry g = Stretched();
    g.pivot = {0, 1};
    EXPECT_EQ(g.anchoredPosition, Vector2(5, 2));
    EXPECT_EQ(g.sizeDelta, Vector2(-20, -10));
}

TEST(RectGeometry, SizeAndPlacementInsideTheParent) {
    RectGeometry g;
    g.anchorMin = g.anchorMax = {1, 0}; // lower-right corner
    g.pivot = {1, 0};
    g.sizeDelta = {40, 30};
    g.anchoredPosition = {-10, 10};
    const Rect parent{-100, -50, 200, 100};
    EXPECT_EQ(g.Size(parent.Size()), Vector2(40, 30));
    // The anchor corner is (100, -50) in the parent's space; adding (-10, 10) gives (90, -40).
    ExpectNear(g.PivotInParent(parent), {90, -40});
    EXPECT_EQ(g.LocalRect(parent.Size()), Rect(-40, 0, 40, 30));
    ExpectNear(g.AnchoredPositionFor({0, 0}, parent), {-100, 50});
}

TEST(Affine2, ComposesAndInverts) {
    const Affine2 parent = Affine2::FromPlacement({100, 0}, 90, {2, 2});
    const Affine2 child = Affine2::FromPlacement({10, 0}, 0, {1, 1});
    const Affine2 world = parent * child;
    // The child's origin (10, 0) is scaled to (20, 0), turned to (0, 20), then moved to (100, 20).
    ExpectNear(world.Apply({0, 0}), {100, 20});
    ExpectNear(world.Inverse().Apply({100, 20}), {0, 0});
    EXPECT_FALSE(Affine2::FromPlacement({}, 0, {0, 1}).IsInvertible());
}

} // namespace
