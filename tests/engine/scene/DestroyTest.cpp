/*
 * Checks when destruction takes effect and what it tells the components. A request only marks its
 * target; the removal happens at the end of a frame, with the disable notifications before the
 * destroy ones. Tests hold a Ref to the target, which turns false once the target is gone, and
 * read the order of notifications from the shared Journal. The last tests make requests while a
 * frame or a destruction is already under way.
 */
#include "engine/scene/Journal.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>

using Engine::HeadlessDriver;
using Engine::Ref;
using Engine::Scene;
using Engine::SceneObject;
using EngineTest::Journal;
using EngineTest::Recorder;

namespace {

class DestroyTest : public ::testing::Test {
protected:
    // The Journal is shared by all tests, so it is emptied on both sides of each one.
    void SetUp() override { Journal::Clear(); }
    void TearDown() override { Journal::Clear(); }

    // Parent and Child do not log their frames, so only lifecycle lines remain to compare. Dormant
    // is switched off before it gets its component, which therefore is never created.
    static void Build(Scene& scene) {
        auto& parent = scene.CreateObject("Parent");
        parent.AddComponent<Recorder>().logFrames = false;
        parent.CreateChild("Child").AddComponent<Recorder>().logFrames = false;
        auto& dormant = parent.CreateChild("Dormant");
        dormant.SetActive(false);
        dormant.AddComponent<Recorder>();
    }
};

} // namespace

TEST_F(DestroyTest, TakesEffectAtEndOfFrameWithDisableThenDestroy) {
    HeadlessDriver driver(Build);
    driver.RunFrame();
    // Drops the lines from the creation, so that only those of the destruction are compared.
    Journal::Clear();
    Ref<SceneObject> parent = driver.Get("Parent");
    Ref<SceneObject> child = driver.Get("Parent/Child");
    parent->Destroy();
    EXPECT_TRUE(parent->IsDestroyRequested());
    // Still there until the frame ends.
    EXPECT_TRUE(parent);
    EXPECT_TRUE(Journal::Lines().empty());
    // Only the parent was asked to go, but the child goes with it. Both are disabled before either
    // is destroyed, the parent first each time.
    driver.RunFrame();
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_TRUE(parent == nullptr);
    EXPECT_EQ(driver.Find("Parent"), nullptr);
    // The never-created component gets no destroy notification.
    EXPECT_EQ(Journal::Lines(),
              (std::vector<std::string>{"Parent:Disable", "Child:Disable", "Parent:Destroy", "Child:Destroy"}));
}

TEST_F(DestroyTest, DelayedDestroyFollowsGameTime) {
    HeadlessDriver driver(Build, 0.1);
    driver.RunFrame();
    Ref<SceneObject> child = driver.Get("Parent/Child");
    child->DestroyAfter(0.5);
    // Four frames of 0.1 s make 0.4 s, just short of the delay.
    driver.RunFrames(4);
    EXPECT_TRUE(child);
    driver.GetRuntime().GetTime().SetTimeScale(0.0f);
    // With the time scale at 0 these ten frames add nothing; the single frame after them brings
    // the sum to 0.5 s.
    driver.RunFrames(10);
    EXPECT_TRUE(child);
    driver.GetRuntime().GetTime().SetTimeScale(1.0f);
    driver.RunFrame();
    EXPECT_FALSE(child);
}

TEST_F(DestroyTest, ComponentAloneCanBeDestroyed) {
    HeadlessDriver driver(Build);
    driver.RunFrame();
    Journal::Clear();
    Ref<Recorder> recorder = driver.Get("Parent/Child").GetComponent<Recorder>();
    // Only the component goes; its object stays in the scene with no components.
    recorder->Destroy();
    driver.RunFrame();
    EXPECT_FALSE(recorder);
    EXPECT_EQ(driver.Get("Parent/Child").GetComponentCount(), 0u);
    EXPECT_EQ(Journal::Lines(), (std::vector<std::string>{"Child:Disable", "Child:Destroy"}));
}

TEST_F(DestroyTest, DestroyRequestedDuringDestructionHappensInTheSameFrame) {
    class Chain : public Engine::Component {
    public:
        Ref<SceneObject> next;

    protected:
        void OnDestroy() override {
            // The target may be gone already, in which case the reference is false and there is
            // nothing to ask for.
            if (next) {
                next->Destroy();
            }
        }
    };
    HeadlessDriver driver([](Scene& scene) {
        auto& second = scene.CreateObject("Second");
        scene.CreateObject("First").AddComponent<Chain>().next = second;
    });
    Ref<SceneObject> second = driver.Get("Second");
    // Second is requested only while First is being destroyed, so one pass over the requests known
    // at the start would leave it for a later frame.
    driver.Get("First").Destroy();
    driver.RunFrame();
    EXPECT_FALSE(second);
    EXPECT_EQ(driver.GetScene().GetRootCount(), 0u);
}

TEST_F(DestroyTest, RefsCompareByLiveTarget) {
    HeadlessDriver driver(Build);
    Ref<SceneObject> a = driver.Get("Parent");
    Ref<SceneObject> b = driver.Get("Parent");
    Ref<SceneObject> none;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(none == nullptr);
    EXPECT_FALSE(a == none);
    // Converting to a Ref of the base type keeps the tracking: it turns false below, when the
    // recorder goes with its object.
    Ref<Engine::Component> base = Ref<Recorder>(driver.Get("Parent").GetComponent<Recorder>());
    EXPECT_TRUE(base);
    a->Destroy();
    driver.RunFrame();
    // A Ref whose target is gone equals one that was never set.
    EXPECT_TRUE(a == none);
    EXPECT_FALSE(base);
}

TEST_F(DestroyTest, ClearingInsideAFrameWaitsForItsEnd) {
    class Clearer : public Engine::Component {
    protected:
        void OnFrame() override {
            // Clears the scene from inside one of its own components, so removing objects at once
            // would destroy the one that is running.
            GetScene().Clear();
            // Still alive and reachable for the rest of the frame.
            Journal::Add(GetSceneObject().IsAlive() ? "alive" : "gone");
        }
    };
    HeadlessDriver driver([](Scene& scene) {
        Build(scene);
        scene.CreateObject("Clearer").AddComponent<Clearer>();
    });
    driver.RunFrames(2);
    EXPECT_TRUE(Journal::Has("alive"));
    EXPECT_EQ(driver.GetScene().GetRootCount(), 0u);
}

TEST_F(DestroyTest, EndlessDestructionChainDoesNotHangTheFrame) {
    class Phoenix : public Engine::Component {
    protected:
        void OnDestroy() override {
            // Each destruction creates a new object and asks for its destruction too, so handling
            // requests until none are left would never finish.
            GetScene().CreateObject("Phoenix").AddComponent<Phoenix>().GetSceneObject().Destroy();
        }
    };
    HeadlessDriver driver([](Scene& scene) { scene.CreateObject("Phoenix").AddComponent<Phoenix>(); });
    driver.Get("Phoenix").Destroy();
    driver.RunFrame();
    // One reborn object is left over for the next frame.
    EXPECT_EQ(driver.GetScene().GetRootCount(), 1u);
    // The request is kept, not dropped, when the frame stops following the chain.
    EXPECT_TRUE(driver.Get("Phoenix").IsDestroyRequested());
}
