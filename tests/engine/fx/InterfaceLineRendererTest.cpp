/*
 * Checks the polyline that a line renderer puts on the draw list. The fixture's Draw passes a
 * hand-made context, so the placement, rectangle and canvas height are known without any layout.
 * Points go from the unit square, or from plain units, to canvas space with y up, and are then
 * flipped against the height of 960 for the draw list.
 */
#include "engine/fx/InterfaceLineRenderer.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class InterfaceLineRendererTest : public ::testing::Test {
protected:
    InterfaceLineRendererTest()
        : driver([](Scene& scene) { scene.CreateObject("Chart").AddComponent<InterfaceLineRenderer>(); }) {}

    InterfaceLineRenderer& Line() { return driver.GetComponent<InterfaceLineRenderer>("Chart"); }

    // A 200 x 100 rectangle whose lower-left corner is at (20, 300) of the canvas (y up).
    std::vector<DrawCommand> Draw() {
        // The list is shared by all draws of a test, so without clearing it the indices and counts
        // would include earlier lines.
        list.Clear();
        GraphicDrawContext context{list, Affine2::FromPlacement({20.0f, 300.0f}, 0.0f, {1.0f, 1.0f}),
                                   Rect{0.0f, 0.0f, 200.0f, 100.0f}, 1.0f, 960.0f};
        Line().Draw(context);
        return list.Commands();
    }

    HeadlessDriver driver;
    DrawList list;
};

TEST_F(InterfaceLineRendererTest, UnitSquarePointsLandInTheRectangle) {
    Line().SetLineThickness(3.0f);
    Line().SetColor(Color(0, 1, 0, 1));
    Line().SetPoints({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.25f}});
    const auto commands = Draw();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].type, DrawCommandType::Polyline);
    EXPECT_FLOAT_EQ(commands[0].thickness, 3.0f);
    EXPECT_EQ(commands[0].color, Color(0, 1, 0, 1));
    const auto& points = list.Points();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], Vector2(20.0f, 660.0f));
    // (0.5, 1) of 200 x 100 is (100, 100); moved by (20, 300) it is (120, 400), and 960 - 400 =
    // 560.
    EXPECT_EQ(points[1], Vector2(120.0f, 560.0f));
    EXPECT_EQ(points[2], Vector2(220.0f, 635.0f));
}

TEST_F(InterfaceLineRendererTest, InPlaceEditsShowOnlyAfterMarkingForRedraw) {
    Line().SetPoints({{0.0f, 0.0f}, {1.0f, 0.0f}});
    // Writing through EditPoints does not tell the renderer about the change, so the next draw
    // still has the old y of 960 - 300 = 660. Marking for redraw brings in the new one, 960 - 400
    // = 560.
    Line().EditPoints()[1] = {1.0f, 1.0f};
    Draw();
    EXPECT_EQ(list.Points()[1], Vector2(220.0f, 660.0f));
    Line().MarkForRedraw();
    Draw();
    EXPECT_EQ(list.Points()[1], Vector2(220.0f, 560.0f));
}

TEST_F(InterfaceLineRendererTest, AbsoluteUnitsAndNothingToDraw) {
    Line().SetRelativeSize(false);
    Line().SetPoints({{10.0f, 10.0f}, {20.0f, 30.0f}});
    Draw();
    // Without relative size the points are plain units from the corner: x is 20 + 20 and y is 960
    // - (300 + 30).
    EXPECT_EQ(list.Points()[1], Vector2(40.0f, 630.0f));
    Line().SetPoints({{0.5f, 0.5f}}); // a lone point draws no line
    EXPECT_TRUE(Draw().empty());
    Line().SetPoints({});
    EXPECT_TRUE(Draw().empty());
    // Two valid points again, so only the negative thickness can be the reason that nothing is
    // drawn.
    Line().SetPoints({{0.0f, 0.0f}, {1.0f, 1.0f}});
    Line().SetLineThickness(-1.0f);
    EXPECT_TRUE(Draw().empty());
    EXPECT_FALSE(Line().IsRaycastTarget());
}

} // namespace
} // namespace Engine
