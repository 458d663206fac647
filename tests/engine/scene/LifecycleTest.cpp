/*
 * Builds small scenes under a headless driver, steps the frames by hand and compares the journal
 * with the notifications expected. The builder passed to the driver describes the scene, and
 * notifications start only after it returns. Each test then changes activity, enabled state or
 * application state between frames, so the position of a line shows whether it came at once or
 * waited for a frame. Tests that compare the whole journal turn frame logging off or run few
 * frames.
 */
#include "engine/log/LogCapture.hpp"
#include "engine/scene/Journal.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

using Engine::HeadlessDriver;
using Engine::Scene;
using Engine::SceneObject;
using EngineTest::Journal;
using EngineTest::Recorder;

namespace {

// The journal outlives each test, so it is emptied on both sides. The drivers are local to the
// test bodies and are gone before TearDown, so lines written during their destruction are cleared
// too.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { Journal::Clear(); }
    void TearDown() override { Journal::Clear(); }
};

// Sets a flag on another component before the frame's first-frame calls reach it.
class Opener : public Engine::Component {
public:
    // Must point at a live flag before the first frame, because it is written through without a
    // check.
    bool* targetFlag = nullptr;

protected:
    void OnBeforeFirstFrame() override { *targetFlag = true; }
};

class Screen : public Engine::Component {
public:
    bool opened = false;
    // Keeps what opened was at the moment of the first-frame call, so a flag set later in the same
    // frame would still fail the test.
    bool sawOpenAtFirstFrame = false;

protected:
    void OnBeforeFirstFrame() override { sawOpenAtFirstFrame = opened; }
};

// Throws on each frame, so the test can check that the exception stays inside the runtime.
class Throwing : public Engine::Component {
protected:
    void OnFrame() override { throw std::runtime_error("broken update"); }
};

} // namespace

TEST_F(LifecycleTest, LoadingSceneRunsEveryCreateBeforeAnyFirstFrame) {
    HeadlessDriver driver([](Scene& scene) {
        auto& a = scene.CreateObject("A");
        a.AddComponent<Recorder>().logFrames = false;
        auto& b = a.CreateChild("B");
        b.AddComponent<Recorder>().logFrames = false;
        // Built but not yet notified: fields set after AddComponent are in place for OnCreate.
        EXPECT_TRUE(Journal::Lines().empty());
    });
    // The parent comes before its child, and an object gets Create and Enable together: A is
    // already enabled when B is created.
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"A:Create", "A:Enable", "B:Create", "B:Enable"}));
    driver.RunFrame();
    // Four lines from loading plus one FirstFrame for each of the two objects.
    EXPECT_EQ(Journal::Lines().size(), 6u);
    EXPECT_TRUE(Journal::Has("A:FirstFrame"));
    EXPECT_TRUE(Journal::Has("B:FirstFrame"));
}

TEST_F(LifecycleTest, InactiveObjectDefersCreateToItsFirstActivation) {
    HeadlessDriver driver([](Scene& scene) {
        auto& hidden = scene.CreateObject("Hidden");
        hidden.SetActive(false);
        hidden.AddComponent<Recorder>();
    });
    driver.RunFrames(2);
    EXPECT_TRUE(Journal::Lines().empty());
    driver.Get("Hidden").SetActive(true);
    // Synchronously inside the activation.
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"Hidden:Create", "Hidden:Enable"}));
    driver.RunFrame();
    // Create and Enable hold positions 0 and 1, so the first frame after activation adds
    // FirstFrame at 2 and Frame at 3.
    EXPECT_EQ(Journal::IndexOf("Hidden:FirstFrame"), 2);
    EXPECT_EQ(Journal::IndexOf("Hidden:Frame"), 3);
}

TEST_F(LifecycleTest, AddingToActiveObjectCreatesAtOnce) {
    HeadlessDriver driver([](Scene& scene) { scene.CreateObject("Host"); });
    driver.RunFrame();
    driver.Get("Host").AddComponent<Recorder>();
    // No frame runs between adding and checking, so both lines must come from inside AddComponent.
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"Host:Create", "Host:Enable"}));
}

TEST_F(LifecycleTest, ActivatedAndDeactivatedInOneCallWaitsForNextActivationForFirstFrame) {
    HeadlessDriver driver([](Scene& scene) {
        auto& panel = scene.CreateObject("Panel");
        panel.SetActive(false);
        panel.AddComponent<Recorder>().logFrames = false;
    });
    driver.RunFrame();
    SceneObject& panel = driver.Get("Panel");
    panel.SetActive(true);
    panel.SetActive(false);
    driver.RunFrames(2);
    // Two frames pass while the panel is inactive and FirstFrame still doesn't come. It stays owed
    // until the next activation, which must not repeat Create.
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"Panel:Create", "Panel:Enable", "Panel:Disable"}));
    panel.SetActive(true);
    driver.RunFrame();
    EXPECT_EQ(Journal::Count("Panel:Create"), 1);
    EXPECT_EQ(Journal::Count("Panel:FirstFrame"), 1);
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButStartsOnlyOnceEnabled) {
    HeadlessDriver driver([](Scene& scene) {
        auto& recorder = scene.CreateObject("Widget").AddComponent<Recorder>();
        recorder.logFrames = false;
        // Disabling happens inside the builder, before any notification, so neither Enable nor
        // Disable is written for it.
        recorder.SetEnabled(false);
    });
    driver.RunFrames(2);
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"Widget:Create"}));
    driver.Get("Widget").GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_EQ(Journal::Lines().back(), "Widget:Enable");
    driver.RunFrame();
    EXPECT_EQ(Journal::Lines().back(), "Widget:FirstFrame");
    driver.Get("Widget").GetComponent<Recorder>()->SetEnabled(false);
    EXPECT_EQ(Journal::Lines().back(), "Widget:Disable");
    EXPECT_TRUE(driver.Get("Widget").GetComponent<Recorder>()->IsEnabled() == false);
}

TEST_F(LifecycleTest, OpeningEarlierInTheFrameIsSeenByFirstFrame) {
    HeadlessDriver driver([](Scene& scene) {
        auto& opener = scene.CreateObject("Opener").AddComponent<Opener>();
        auto& screen = scene.CreateObject("Screen").AddComponent<Screen>();
        // The opener's object is created first and so must get its first-frame call first;
        // swapping the two creations would change what is tested.
        opener.targetFlag = &screen.opened;
    });
    driver.RunFrame();
    EXPECT_TRUE(driver.GetComponent<Screen>("Screen").sawOpenAtFirstFrame);
}

TEST_F(LifecycleTest, ApplicationNotificationsReachActiveComponentsOnly) {
    HeadlessDriver driver([](Scene& scene) {
        scene.CreateObject("On").AddComponent<Recorder>().logFrames = false;
        auto& off = scene.CreateObject("Off");
        off.AddComponent<Recorder>();
        off.SetActive(false);
    });
    driver.RunFrame();
    // Drops the lines from loading and the first frame, so the comparison below holds only the
    // five application notifications.
    Journal::Clear();
    driver.GetRuntime().SendApplicationPause(true);
    driver.GetRuntime().SendApplicationPause(false);
    driver.GetRuntime().SendApplicationFocus(false);
    driver.GetRuntime().SendApplicationFocus(true);
    driver.GetRuntime().SendApplicationQuit();
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"On:Pause", "On:Resume", "On:Blur", "On:Focus", "On:Quit"}));
}

TEST_F(LifecycleTest, FaultInOneComponentIsLoggedAndOthersRun) {
    // Declared before the driver, so it is capturing while the scene is built and is destroyed
    // after the driver.
    Engine::LogCapture log;
    HeadlessDriver driver([](Scene& scene) {
        scene.CreateObject("Broken").AddComponent<Throwing>();
        scene.CreateObject("Fine").AddComponent<Recorder>();
    });
    driver.RunFrame();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "broken update"));
    // Fine was created after Broken, so its Frame line shows that the throw did not end the frame
    // for the rest.
    EXPECT_TRUE(Journal::Has("Fine:Frame"));
}

TEST_F(LifecycleTest, SceneObjectsCreatedAtRunTimeAreActiveAndStartNextFrame) {
    HeadlessDriver driver;
    driver.RunFrame();
    SceneObject& made = driver.GetScene().CreateObject("Made");
    made.AddComponent<Recorder>().logFrames = false;
    EXPECT_TRUE(made.IsActiveInHierarchy());
    // Adding to an active object gives Create and Enable at once, but FirstFrame needs a frame to
    // run.
    EXPECT_FALSE(Journal::Has("Made:FirstFrame"));
    driver.RunFrame();
    EXPECT_TRUE(Journal::Has("Made:FirstFrame"));
}
