/*
 * Checks the recording side of drawing: commands are kept in call order, and the points of
 * polylines go into one shared array that a command indexes by first point and count. Equality
 * looks at those points too, and calls that make no sense leave the list as it was.
 */
#include "engine/render/DrawList.hpp"

#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DrawList, KeepsPaintingOrderAndPolylinePoints) {
    DrawList list;
    list.FillRect({0, 0, 10, 10}, Color::White());
    const Vector2 first[] = {{0, 0}, {5, 5}, {10, 0}};
    list.DrawPolyline(first, 2.0f, Color::Black());
    list.DrawLine({1, 1}, {2, 2}, 1.0f, Color::Black());
    list.FillCircle({50, 50}, 5, Color::White());
    // The polyline takes points 0 to 2 and the line, stored the same way, points 3 and 4, so five
    // in all. The circle keeps no points, only its bounding box: centre 50 less radius 5 gives 45,
    // and the side is 10.
    ASSERT_EQ(list.Size(), 4u);
    EXPECT_EQ(list.Commands()[1].firstPoint, 0u);
    EXPECT_EQ(list.Commands()[1].pointCount, 3u);
    EXPECT_EQ(list.Commands()[2].firstPoint, 3u);
    EXPECT_EQ(list.Points().size(), 5u);
    EXPECT_EQ(list.Commands()[3].rect, Rect(45, 45, 10, 10));
    // A polyline of fewer than two points is nothing to draw.
    const Vector2 lone[] = {{1, 1}};
    list.DrawPolyline(lone, 1.0f, Color::Black());
    EXPECT_EQ(list.Size(), 4u);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_TRUE(list.Points().empty());
}

TEST(DrawList, ListsThatDrawTheSameCompareEqual) {
    const auto build = [](Color color, Vector2 end) {
        DrawList list;
        list.FillRect({0, 0, 10, 10}, color);
        const Vector2 points[] = {{0, 0}, end};
        list.DrawPolyline(points, 2.0f, Color::Black());
        return list;
    };
    EXPECT_EQ(build(Color::White(), {5, 5}), build(Color::White(), {5, 5}));
    EXPECT_NE(build(Color::White(), {5, 5}), build(Color::Black(), {5, 5}));
    // Only a point of the line differs.
    EXPECT_NE(build(Color::White(), {5, 5}), build(Color::White(), {5, 6}));
    EXPECT_NE(build(Color::White(), {5, 5}), DrawList());
}

TEST(DrawList, ClipsBalanceAndAStrayPopIsRefused) {
    LogCapture capture;
    DrawList list;
    list.PushClip({0, 0, 5, 5});
    list.PushClip({1, 1, 2, 2});
    EXPECT_EQ(list.ClipDepth(), 2);
    list.PopClip();
    list.PopClip();
    // Two pushes and two pops make four commands. This third pop has no push to match, so it is
    // logged and not stored, and the depth stays at 0.
    list.PopClip();
    EXPECT_EQ(list.ClipDepth(), 0);
    EXPECT_EQ(list.Size(), 4u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "PopClip"));
    DrawCommand polyline;
    polyline.type = DrawCommandType::Polyline;
    // A polyline passed to Add without points of its own is refused, so the size is still 4.
    list.Add(polyline);
    EXPECT_EQ(list.Size(), 4u);
}

TEST(DrawList, SpriteCommandsCanBeAdjustedAfterAdding) {
    DrawList list;
    const SpritePtr sprite = Sprite::Make("Dot", Image(4, 4, Color::White()));
    // The reference is to the command inside the list, so the later writes show up in
    // Commands()[0].
    DrawCommand& command = list.DrawSliced(sprite, {0, 0, 40, 40}, Color::White(), 0.5f);
    command.fill.method = FillMethod::Radial360;
    command.rotation = 75.0f;
    EXPECT_TRUE(list.Commands()[0].sliced);
    EXPECT_FLOAT_EQ(list.Commands()[0].borderScale, 0.5f);
    EXPECT_EQ(list.Commands()[0].fill.method, FillMethod::Radial360);
    EXPECT_EQ(list.Commands()[0].sprite->Name(), "Dot");
}

} // namespace
} // namespace Engine
