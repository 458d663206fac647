/*
 * Pins down the order of stages within one frame and shows that a faulty hook does not break it. A
 * component and three runtime hooks each add a line to the Journal, and the test compares whole
 * lists, so a missing, extra or misplaced stage fails. Two frames are needed, since some stages
 * show only in the first and others only from the second on.
 */
#include "engine/log/LogCapture.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/Journal.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/tween/Tweens.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

using EngineTest::Journal;

namespace {

// Leaves a mark from every stage of the frame it can reach.
class Stages : public Engine::Component {
protected:
    void OnBeforeFirstFrame() override {
        Journal::Add("first-frame");
        // The loop waits before it marks, so its first line appears in the second frame.
        StartRoutine(Loop());
    }
    void OnFrame() override {
        Journal::Add("frame");
        // One tween only: its line belongs to the first frame, and a new one each frame would show
        // up in the second list.
        if (!tweenStarted) {
            tweenStarted = true;
            Engine::Tweens::DelayedCall(0.0f, [] { Journal::Add("tween"); });
        }
    }
    void OnAfterFrame() override { Journal::Add("after-frame"); }
    // Destroying an active object disables it on the way, so this marks the destruction stage.
    void OnDisable() override { Journal::Add("destruction"); }

private:
    Engine::Routine Loop() {
        while (true) {
            co_await Engine::WaitFrame();
            Journal::Add("routine");
        }
    }
    bool tweenStarted = false;
};

} // namespace

TEST(FrameOrderTest, StagesRunInTheDocumentedOrder) {
    Journal::Clear();
    Engine::HeadlessDriver driver([](Engine::Scene& scene) { scene.CreateObject("Stages").AddComponent<Stages>(); });
    Engine::Runtime& runtime = driver.GetRuntime();
    runtime.OnInput.Subscribe([] { Journal::Add("input"); });
    runtime.OnLayout.Subscribe([] { Journal::Add("layout"); });
    runtime.OnDraw.Subscribe([] { Journal::Add("draw"); });
    driver.RunFrame();
    EXPECT_EQ(Journal::Lines(),
              (std::vector<std::string>{"input", "first-frame", "frame", "tween", "after-frame", "layout", "draw"}));
    Journal::Clear();
    // Requested before the frame, yet the object still goes through all its stages and is removed
    // after the draw.
    driver.Get("Stages").Destroy();
    driver.RunFrame();
    EXPECT_EQ(Journal::Lines(),
              (std::vector<std::string>{"input", "frame", "routine", "after-frame", "layout", "draw", "destruction"}));
    Journal::Clear();
}

TEST(FrameOrderTest, FaultyHookAndNestedFrameAreLoggedAndTheFrameGoesOn) {
    Engine::LogCapture log;
    Engine::HeadlessDriver driver;
    Engine::Runtime& runtime = driver.GetRuntime();
    int draws = 0;
    runtime.OnLayout.Subscribe([] { throw std::runtime_error("layout fault"); });
    // The nested call has to be refused: if it ran, it would draw again and so call itself without
    // end. Two draws and a frame count of 2 show that it did not, and that the layout fault did
    // not keep the draw from running.
    runtime.OnDraw.Subscribe([&draws, &runtime] {
        ++draws;
        runtime.RunFrame();
    });
    driver.RunFrames(2);
    EXPECT_EQ(draws, 2);
    EXPECT_EQ(runtime.GetTime().FrameCount(), 2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "layout fault"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "inside another frame"));
    EXPECT_FALSE(runtime.IsInFrame());
}
