/*
 * Lets a grid component arrange five children during a frame and checks the cell each one lands
 * in. The fixture builds the grid and its children; a test changes the grid's public settings
 * first and then runs a frame, because the layout is applied there. Results are read as world
 * offsets from the grid's position.
 */
#include "utility/SceneObjectGrid.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>

using Engine::HeadlessDriver;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Vector3;
using Utility::SceneObjectGrid;

namespace {

constexpr const char* ChildNames[] = {"C0", "C1", "C2", "C3", "C4"};

class SceneObjectGridTest : public ::testing::Test {
protected:
    // The grid stands away from the origin, so a layout that ignored its position would show.
    // Children start at (-7, -7, -7), which matches no expected cell and so marks a child that was
    // not moved.
    SceneObjectGridTest()
        : driver([](Scene& scene) {
              auto& grid = scene.CreateObject("Grid");
              grid.SetLocalPosition({10, 20, 30});
              grid.AddComponent<SceneObjectGrid>();
              for (const char* name : ChildNames) {
                  grid.CreateChild(name).SetLocalPosition({-7, -7, -7});
              }
          }) {}
    SceneObjectGrid& grid() { return driver.GetComponent<SceneObjectGrid>("Grid"); }
    SceneObject& Child(int index) { return driver.Get("Grid").GetChild(static_cast<std::size_t>(index)); }
    // Cell of a child as (column, row) steps from the grid's position.
    Vector3 Offset(int child) { return Child(child).GetPosition() - Vector3(10, 20, 30); }

    HeadlessDriver driver;
};

} // namespace

TEST_F(SceneObjectGridTest, FiveChildrenMakeThreeColumnsAlongZRows) {
    driver.RunFrame();
    // Children fill a row before starting the next: index 3 is 3 % 3 = column 0 and 3 / 3 = row 1,
    // giving (0, 0, 1).
    const Vector3 expected[] = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 1}, {1, 0, 1}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Offset(i), expected[i]) << i;
    }
}

TEST_F(SceneObjectGridTest, TwoRowsVerticalWithGapAndCentring) {
    grid().rows = 2;
    grid().gap = 2.0f;
    grid().rowsDirection = SceneObjectGrid::RowsDirection::Vertical;
    grid().alignment = SceneObjectGrid::Alignment::Center;
    driver.RunFrame();
    // 3 columns, 2 rows; centring shift 2 * (1 - 3) * 0.5 = -2 along y for vertical rows.
    EXPECT_EQ(Offset(0), Vector3(0, -2, 0));
    // Column 2 with a gap of 2 gives x = 4, and row 0 keeps the bare shift of -2. For child 3, row
    // 1 gives y = 2 - 2 = 0.
    EXPECT_EQ(Offset(2), Vector3(4, -2, 0));
    EXPECT_EQ(Offset(3), Vector3(0, 0, 0));
    EXPECT_EQ(Offset(4), Vector3(2, 0, 0));
}

TEST_F(SceneObjectGridTest, InactiveChildKeepsItsPlaceButAdvancesTheOffsetIndex) {
    grid().offsetPerColumn = {0, 0.5f, 0};
    driver.Get("Grid/C1").SetActive(false);
    driver.RunFrame();
    EXPECT_EQ(driver.Get("Grid/C1").GetLocalPosition(), Vector3(-7, -7, -7));
    // Four active children: 2 columns. C2 takes cell 1 but offset index 2.
    EXPECT_EQ(Offset(0), Vector3(0, 0, 0));
    // Cell 1 gives x = 1, and offset index 2 gives y = 2 * 0.5 = 1. C3 takes cell 2, the start of
    // row 1, with y = 3 * 0.5 = 1.5.
    EXPECT_EQ(Offset(2), Vector3(1, 1.0f, 0));
    EXPECT_EQ(Offset(3), Vector3(0, 1.5f, 1));
}

TEST_F(SceneObjectGridTest, EditModeOnlyGridAndEmptyGridLeaveChildrenAlone) {
    grid().activeOnlyInEditMode = true;
    driver.RunFrame();
    EXPECT_EQ(driver.Get("Grid/C0").GetLocalPosition(), Vector3(-7, -7, -7));
    // The switch must be off again, or the second half would pass without testing a grid that has
    // no active children.
    grid().activeOnlyInEditMode = false;
    for (int i = 0; i < 5; ++i) {
        Child(i).SetActive(false);
    }
    driver.RunFrame();
    EXPECT_EQ(driver.Get("Grid/C0").GetLocalPosition(), Vector3(-7, -7, -7));
}
