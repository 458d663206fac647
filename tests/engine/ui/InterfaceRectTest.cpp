/*
 * Checks how an InterfaceRect turns anchors, pivot, offsets, scale and rotation into a size and
 * world corners, and how moving the object feeds back into the anchored position. Rectangles hang
 * from the fixture's 540 x 960 canvas, and results are read straight after each setter, without a
 * frame in between. In the corner arrays, index 0 is the lower-left and index 2 the upper-right of
 * the unrotated rectangle.
 */
#include "InterfaceFixture.hpp"
#include "engine/scene/SceneObject.hpp"

namespace {

using Engine::InterfaceRect;
using Engine::Rect;
using Engine::Vector2;
using Engine::Vector3;

// The tolerance absorbs float rounding from scaling and rotation.
void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

class InterfaceRectTest : public UiTest::InterfaceFixture {};

TEST_F(InterfaceRectTest, CanvasIsTheReferenceSizeWithItsOriginAtTheLowerLeft) {
    EXPECT_EQ(CanvasRect().GetSize(), Vector2(540, 960));
    const auto corners = CanvasRect().GetWorldCorners();
    ExpectNear(corners[0], {0, 0});
    ExpectNear(corners[2], {540, 960});
}

TEST_F(InterfaceRectTest, WorldCornersFollowAnchorsPivotScaleAndRotation) {
    auto& panel = AddRect("Panel", nullptr, {0.5f, 0.5f}, {0, 100}, {200, 100});
    auto corners = panel.GetWorldCorners();
    // The canvas centre (270, 480) plus (0, 100) puts the pivot at (270, 580); half the size,
    // (100, 50), reaches out from there to each side.
    ExpectNear(corners[0], {170, 530});
    ExpectNear(corners[2], {370, 630});

    panel.SetLocalScale({2, 1, 1});
    corners = panel.GetWorldCorners();
    // Scaling works about the pivot, so the half width grows from 100 to 200 on both sides: 270 -
    // 200 = 70.
    ExpectNear(corners[0], {70, 530});
    ExpectNear(corners[2], {470, 630});

    panel.SetLocalScale({1, 1, 1});
    panel.SetLocalRotation(90);
    corners = panel.GetWorldCorners();
    // The corner's offset from the pivot, (-100, -50), turns into (50, -100), giving (320, 480).
    ExpectNear(corners[0], {320, 480}); // the lower-left corner turned a quarter counter-clockwise
    ExpectNear(panel.GetWorldPosition(), {270, 580});
}

TEST_F(InterfaceRectTest, ChildrenFollowTheirParentsSize) {
    auto& bar = AddRect("Bar", nullptr, {0, 0}, {20, 20}, {300, 40});
    auto& fill = AddStretched("Fill", &bar.GetSceneObject());
    EXPECT_EQ(fill.GetSize(), Vector2(300, 40));
    fill.SetAnchorMaxX(0.3f);
    EXPECT_EQ(fill.GetAnchorMin(), Vector2(0, 0));
    EXPECT_EQ(fill.GetAnchorMax(), Vector2(0.3f, 1));
    EXPECT_EQ(fill.GetOffsetMin(), Vector2(0, 0));
    EXPECT_EQ(fill.GetOffsetMax(), Vector2(0, 0));
    // With both offsets at 0 the width is purely the anchor span: 0.3 * 300 = 90, and 0.3 * 500 =
    // 150 once the parent grows.
    EXPECT_NEAR(fill.GetSize().x, 90, 1e-3f);
    bar.SetSizeDelta({500, 40});
    EXPECT_NEAR(fill.GetSize().x, 150, 1e-3f);
    ExpectNear(fill.GetWorldCorners()[2], {20 + 150, 60});
}

TEST_F(InterfaceRectTest, MovingTheObjectDirectlyMovesTheAnchoredPosition) {
    auto& marker = AddRect("Marker", nullptr, {0.5f, 0.5f}, {10, 0}, {20, 20});
    marker.GetSceneObject().SetPosition({300, 500, 0});
    // The anchor is the canvas centre, so (300, 500) - (270, 480) = (30, 20) replaces the old (10,
    // 0).
    ExpectNear(marker.GetAnchoredPosition(), {30, 20});
    ExpectNear(marker.GetWorldPosition(), {300, 500});
}

TEST_F(InterfaceRectTest, RelativeBoundsOfATargetInAnotherRectanglesSpace) {
    auto& space = AddRect("Space", nullptr, {0, 0}, {100, 100}, {300, 300});
    auto& target = AddRect("Target", nullptr, {0, 0}, {150, 120}, {50, 40});
    const Rect bounds = InterfaceRect::CalculateRelativeBounds(space, target);
    EXPECT_NEAR(bounds.x, 50, 1e-3f); // the space's pivot is its lower-left corner at (100, 100)
    EXPECT_NEAR(bounds.y, 20, 1e-3f);
    EXPECT_NEAR(bounds.width, 50, 1e-3f);
    EXPECT_NEAR(bounds.height, 40, 1e-3f);
}

} // namespace
