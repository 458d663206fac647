/*
 * Checks that each rectangle helper alters one coordinate and leaves the rest of the geometry as
 * it was. A table pairs each helper with the same edit made on a plain geometry copy, and the two
 * results are compared field by field. Separate tests cover stretched rectangles, where anchors
 * and offsets decide the size.
 */
#include "utility/RectUtils.hpp"

#include "engine/ui/InterfaceFixture.hpp"

#include <functional>

namespace {

using Engine::InterfaceRect;
using Engine::RectGeometry;
using Engine::Vector2;
using Quelt::Utility::RectUtils;

class RectUtilsTest : public UiTest::InterfaceFixture {};

TEST_F(RectUtilsTest, AnchorXMaxToAThirdOfAStretchedRectangleKeepsEverythingElse) {
    auto& fill = AddStretched("Fill", nullptr);
    RectUtils::SetAnchorXMax(fill, 0.3f);
    EXPECT_EQ(fill.GetAnchorMin(), Vector2(0, 0));
    EXPECT_EQ(fill.GetAnchorMax(), Vector2(0.3f, 1));
    // With the offsets still at zero, the right edge sits exactly on the new anchor, so the
    // rectangle covers the left 30% of its parent.
    EXPECT_EQ(fill.GetOffsetMin(), Vector2(0, 0));
    EXPECT_EQ(fill.GetOffsetMax(), Vector2(0, 0));
}

// Each setter changes its one coordinate; every other stored and derived value stays.
TEST_F(RectUtilsTest, EachSetterChangesOnlyItsCoordinate) {
    // One row of the table: `set` calls the helper on the live rectangle, and `expect` makes the
    // equivalent change on a copy of its geometry.
    struct Case {
        const char* name;
        std::function<void(InterfaceRect&)> set;
        std::function<void(RectGeometry&)> expect;
    };
    const Case cases[] = {
        {"AnchorXMin", [](InterfaceRect& r) { RectUtils::SetAnchorXMin(r, 0.2f); },
         [](RectGeometry& g) { g.anchorMin.x = 0.2f; }},
        {"AnchorXMax", [](InterfaceRect& r) { RectUtils::SetAnchorXMax(r, 0.7f); },
         [](RectGeometry& g) { g.anchorMax.x = 0.7f; }},
        {"AnchorsX", [](InterfaceRect& r) { RectUtils::SetAnchorsX(r, 0.4f); },
         [](RectGeometry& g) { g.anchorMin.x = g.anchorMax.x = 0.4f; }},
        {"AnchorsY", [](InterfaceRect& r) { RectUtils::SetAnchorsY(r, 0.5f); },
         [](RectGeometry& g) { g.anchorMin.y = g.anchorMax.y = 0.5f; }},
        {"OffsetXMin", [](InterfaceRect& r) { RectUtils::SetOffsetXMin(r, 12); },
         [](RectGeometry& g) {
             // An offset is derived from position and size, so moving one edge changes both stored
             // values. Passing the current y back in keeps the other axis fixed.
             g.SetOffsetMin({12, g.OffsetMin().y});
         }},
        {"OffsetXMax", [](InterfaceRect& r) { RectUtils::SetOffsetXMax(r, -8); },
         [](RectGeometry& g) {
             g.SetOffsetMax({-8, g.OffsetMax().y});
         }},
        {"AnchoredPositionX", [](InterfaceRect& r) { RectUtils::SetAnchoredPositionX(r, 33); },
         [](RectGeometry& g) { g.anchoredPosition.x = 33; }},
        {"AnchoredPositionY", [](InterfaceRect& r) { RectUtils::SetAnchoredPositionY(r, -21); },
         [](RectGeometry& g) { g.anchoredPosition.y = -21; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rect = AddRect(c.name, nullptr, {0.1f, 0.2f}, {5, 6}, {50, 60});
        // Minimum and maximum anchors now differ on both axes, so a helper that wrote the wrong
        // end would be noticed.
        rect.SetAnchorMax({0.9f, 0.8f});
        // This has to be a copy taken before `set` runs; a reference would follow the change and
        // the comparison would prove nothing.
        RectGeometry expected = rect.GetGeometry();
        c.expect(expected);
        c.set(rect);
        const RectGeometry& actual = rect.GetGeometry();
        EXPECT_EQ(actual.anchorMin, expected.anchorMin);
        EXPECT_EQ(actual.anchorMax, expected.anchorMax);
        // Position and size may pass through float arithmetic when an offset is set, hence the
        // tolerance; anchors and pivot are compared exactly.
        EXPECT_NEAR(actual.anchoredPosition.x, expected.anchoredPosition.x, 1e-4f);
        EXPECT_NEAR(actual.anchoredPosition.y, expected.anchoredPosition.y, 1e-4f);
        EXPECT_NEAR(actual.sizeDelta.x, expected.sizeDelta.x, 1e-4f);
        EXPECT_NEAR(actual.sizeDelta.y, expected.sizeDelta.y, 1e-4f);
        EXPECT_EQ(actual.pivot, expected.pivot);
    }
}

TEST_F(RectUtilsTest, OffsetSettersMoveOneEdgeOnly) {
    auto& rect = AddStretched("Bar", nullptr);
    RectUtils::SetOffsetXMin(rect, 40);
    RectUtils::SetOffsetXMax(rect, -60);
    EXPECT_EQ(rect.GetOffsetMin(), Vector2(40, 0));
    EXPECT_EQ(rect.GetOffsetMax(), Vector2(-60, 0));
    // The parent is 540 wide, and the insets of 40 on the left and 60 on the right leave 440. The
    // height keeps the full 960.
    EXPECT_FLOAT_EQ(rect.GetSize().x, 540 - 100);
    EXPECT_FLOAT_EQ(rect.GetSize().y, 960);
}

} // namespace
