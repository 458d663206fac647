/*
 * Runs a small scene through a driver that needs no window and checks what the driver reports. The
 * scene is built by a callback passed to the driver, which then steps frames on a manual clock, so
 * time moves by a fixed amount per frame. The tests cover stepping, lookup by path, waiting for a
 * condition and the driver's runtime becoming the current one.
 */
#include "engine/testing/HeadlessDriver.hpp"

#include "engine/scene/Scene.hpp"

#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>

using Engine::HeadlessDriver;
using Engine::Scene;

namespace {
class Counter : public Engine::Component {
public:
    int frames = 0;

protected:
    void OnFrame() override { ++frames; }
};

void Build(Scene& scene) {
    scene.CreateObject("Root").CreateChild("Panel").CreateChild("Button").AddComponent<Counter>();
}
} // namespace

TEST(HeadlessDriverTest, RunsFramesAndSecondsOnItsManualClock) {
    HeadlessDriver driver(Build, 0.1);
    EXPECT_EQ(driver.GetFrameCount(), 0);
    driver.RunFrames(3);
    EXPECT_EQ(driver.GetFrameCount(), 3);
    // The comparison allows 4 ULPs, so a sum landing on plain 0.3 would pass as well.
    EXPECT_DOUBLE_EQ(driver.GetClock().Now(), 0.30000000000000004);
    // Half a second at 0.1 per frame adds five frames to the three already run.
    driver.RunSeconds(0.5);
    EXPECT_EQ(driver.GetFrameCount(), 8);
    // Negative and infinite lengths leave the earlier 0.1 in place.
    driver.SetFrameSeconds(-1.0);
    driver.SetFrameSeconds(std::numeric_limits<double>::infinity());
    EXPECT_EQ(driver.GetFrameSeconds(), 0.1);
    driver.RunSeconds(-2.0);
    EXPECT_EQ(driver.GetFrameCount(), 8);
}

TEST(HeadlessDriverTest, FindsObjectsAndComponentsByPath) {
    HeadlessDriver driver(Build);
    EXPECT_EQ(driver.Find("Root/Panel/Button")->GetName(), "Button");
    EXPECT_EQ(driver.Find("Root/Panel/Missing"), nullptr);
    EXPECT_EQ(driver.FindComponent<Counter>("Root/Panel"), nullptr);
    EXPECT_EQ(driver.FindComponent<Counter>("Nowhere"), nullptr);
    // The Find calls report a miss as nullptr, while GetComponent throws.
    EXPECT_THROW(driver.GetComponent<Counter>("Root/Panel"), std::runtime_error);
    driver.Get("Root/Panel").SetActive(false);
    // Inactive objects are found too.
    EXPECT_NE(driver.Find("Root/Panel/Button"), nullptr);
}

TEST(HeadlessDriverTest, RunsUntilAConditionHolds) {
    HeadlessDriver driver(Build);
    Counter& counter = driver.GetComponent<Counter>("Root/Panel/Button");
    EXPECT_TRUE(driver.RunUntil([&counter] { return counter.frames == 5; }));
    EXPECT_EQ(driver.GetFrameCount(), 5);
    // The second argument caps the wait at three frames, so the count goes from 5 to 8.
    EXPECT_FALSE(driver.RunUntil([] { return false; }, 3));
    EXPECT_EQ(driver.GetFrameCount(), 8);
}

TEST(HeadlessDriverTest, DriverRuntimeIsCurrentWhileItLives) {
    {
        HeadlessDriver driver;
        EXPECT_EQ(Engine::Runtime::Current(), &driver.GetRuntime());
    }
    EXPECT_EQ(Engine::Runtime::Current(), nullptr);
}
