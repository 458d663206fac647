#include "engine/log/LogCapture.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/tween/Tweens.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

using Engine::HeadlessDriver;
using Engine::Scene;

namespace {

// Runs a routine, a tween and a delayed call that all write into the component itself.
class Busy : public Engine::Component {
public:
    static inline int instancesCreated = 0;
    static inline int lateCalls = 0;
    float animated = 0.0f;
    int routineSteps = 0;
    bool requestReload = false;

protected:
    void OnCreate() override { ++instancesCreated; }
    void OnBeforeFirstFrame() override {
        StartRoutine(Count());
        Engine::Tweens::To<float>([this] { return animated; }, [this](float v) { animated = v; }, 1.0f, 10.0f);
        Engine::Tweens::DelayedCall(5.0f, [this] {
            ++lateCalls;
            animated = -1.0f;
        });
    }
    void OnFrame() override {
        if (requestReload) {
            requestReload = false;
            GetScene().Reload();
        }
    }

private:
    Engine::Routine Count() {
        while (true) {
            co_await Engine::WaitFrame();
            ++routineSteps;
        }
    }
};

} // namespace

TEST(ReloadTest, RebuildsFromBuilderAndOldWorkNeverTouchesDestroyedObjects) {
    Busy::instancesCreated = 0;
    Busy::lateCalls = 0;
    int builds = 0;
    HeadlessDriver driver(
        [&builds](Scene& scene) {
            ++builds;
            scene.CreateObject("Busy").AddComponent<Busy>();
        },
        0.1);
    driver.RunFrames(3);
    Engine::Ref<Busy> old = driver.GetComponent<Busy>("Busy");
    EXPECT_GT(old->routineSteps, 0);
    EXPECT_GT(old->animated, 0.0f);

    // Asked for inside a frame, the reload happens at its end.
    old->requestReload = true;
    driver.RunFrame();
    EXPECT_FALSE(old);
    EXPECT_EQ(builds, 2);
    // Class-wide state survives the reload.
    EXPECT_EQ(Busy::instancesCreated, 2);
    Busy& fresh = driver.GetComponent<Busy>("Busy");
    EXPECT_EQ(fresh.routineSteps, 0);
    EXPECT_EQ(driver.GetRuntime().GetRoutines().GetRunningCount(), 0u);

    // Only the new scene's work runs from here (under the sanitizers, any write to the old
    // component would be reported).
    driver.RunSeconds(6.0);
    EXPECT_EQ(Busy::lateCalls, 1);
    EXPECT_EQ(driver.GetRuntime().GetRoutines().GetRunningCount(), 1u);

    // Outside a frame, a reload happens at once.
    driver.GetScene().Reload();
    EXPECT_EQ(builds, 3);
    EXPECT_EQ(driver.GetRuntime().GetRoutines().GetRunningCount(), 0u);
}

TEST(ReloadTest, FaultyBuilderAndReloadDuringBuildAreLogged) {
    Engine::LogCapture log;
    HeadlessDriver driver([](Scene& scene) {
        scene.CreateObject("Built");
        scene.Reload();
        throw std::runtime_error("builder fault");
    });
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "builder fault"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "while it is being built"));
    EXPECT_NE(driver.Find("Built"), nullptr);
    driver.RunFrame();
}
