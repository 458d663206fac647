/*
 * Checks that effects on the interface land where their rectangles put them. Each test adds a
 * rectangle with a component, lets frames run, builds the draw list for the whole scene and
 * compares positions. The canvas is 540 x 960 with y up, while the draw list has y down, so
 * expected heights are subtracted from 960.
 */
#include "engine/fx/InterfaceLineRenderer.hpp"
#include "engine/fx/ParticleSystem.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/ui/InterfaceDrawer.hpp"
#include "engine/ui/InterfaceFixture.hpp"

namespace {

using namespace Engine;

// Particles and the chart placed by interface rectangles inside the reference canvas, drawn by the interface.
class InterfacePlacementTest : public UiTest::InterfaceFixture {};

TEST_F(InterfacePlacementTest, ParticlesStartAtTheirRectanglesPivotOnTheCanvas) {
    InterfaceRect& rect = AddRect("Burst", nullptr, {0.5f, 0.5f}, {100.0f, -200.0f}, {10.0f, 10.0f});
    ParticleSettings settings;
    settings.playOnAwake = false;
    // With no rate and no speed the burst of 5 is the only emission, and its particles stay where
    // they started, so their position shows the pivot.
    settings.rateOverTime = 0.0f;
    settings.bursts = {{0.0f, 5}};
    settings.speed = 0.0f;
    auto& system = rect.GetSceneObject().AddComponent<ParticleSystem>(settings);
    // A frame runs before Play so the rectangle has its place when the particles take their start
    // from it; the burst comes out in the next frame.
    Frame();
    system.Play();
    Frame();
    ASSERT_EQ(system.ParticleCount(), 5u);
    // The canvas centre (270, 480) moved by (100, -200), y up.
    EXPECT_NEAR(system.Particles()[0].position.x, 370.0f, 0.01f);
    EXPECT_NEAR(system.Particles()[0].position.y, 280.0f, 0.01f);

    DrawList list;
    InterfaceDrawer::Build(GetScene(), list);
    int dots = 0;
    for (const DrawCommand& command : list.Commands()) {
        if (command.type == DrawCommandType::FillCircle) {
            ++dots;
            EXPECT_NEAR(command.rect.Center().x, 370.0f, 0.01f);
            EXPECT_NEAR(command.rect.Center().y, 960.0f - 280.0f, 0.01f);
        }
    }
    EXPECT_EQ(dots, 5);
}

TEST_F(InterfacePlacementTest, ChartLineFillsItsRectangle) {
    InterfaceRect& rect = AddRect("Chart", nullptr, {0.0f, 0.0f}, {20.0f, 40.0f}, {300.0f, 150.0f});
    auto& line = rect.GetSceneObject().AddComponent<InterfaceLineRenderer>();
    line.SetPoints({{0.0f, 0.0f}, {1.0f, 1.0f}});
    Frame();
    DrawList list;
    InterfaceDrawer::Build(GetScene(), list);
    ASSERT_EQ(list.Points().size(), 2u);
    // The rectangle spans x from 20 to 320 and y from 40 to 190, so the points (0, 0) and (1, 1)
    // become its lower-left and upper-right corners.
    EXPECT_NEAR(list.Points()[0].x, 20.0f, 0.01f);
    EXPECT_NEAR(list.Points()[0].y, 960.0f - 40.0f, 0.01f);
    EXPECT_NEAR(list.Points()[1].x, 320.0f, 0.01f);
    EXPECT_NEAR(list.Points()[1].y, 960.0f - 190.0f, 0.01f);
}

} // namespace
