// Random trees changed at random, with components that change the tree from inside their own
// notifications: the lifecycle must stay paired and the tree consistent throughout (run it
// under the sanitizers to catch any use of a freed object).
#include "engine/routine/RoutineWaits.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/tween/Tweens.hpp"

#include <gtest/gtest.h>
#include <random>

using Engine::Ref;
using Engine::SceneObject;

namespace {

// Shared by all the Chaos components and kept outside them, because the destroyed count is read
// when none of them is left.
struct Tally {
    int created = 0;
    int destroyed = 0;
    int pairingErrors = 0;
};

Tally tally;
// The test loop and the components draw from this one generator, so an extra Roll anywhere shifts
// all later choices for that seed. The starting value here has no effect on the test, which seeds
// it again before the first draw.
std::mt19937 generator(12345);

// Returns 0 to sides - 1, so Roll(4) == 0 is true about one time in four; sides must be at least
// 1.
int Roll(int sides) {
    return std::uniform_int_distribution<int>(0, sides - 1)(generator);
}

// Checks its own notifications pair up, and now and then changes the scene from inside them.
class Chaos : public Engine::Component {
protected:
    void OnCreate() override {
        ++tally.created;
        if (created || destroyed) {
            ++tally.pairingErrors;
        }
        created = true;
    }
    void OnEnable() override {
        // Enable is valid only after Create, while not already enabled and before Destroy; two in
        // a row without a Disable between them count as an error.
        if (!created || enabled || destroyed) {
            ++tally.pairingErrors;
        }
        enabled = true;
        // A component may be enabled many times, and each time has its own chance to start another
        // routine.
        if (Roll(4) == 0) {
            StartRoutine(Wander());
        }
    }
    void OnDisable() override {
        if (!enabled) {
            ++tally.pairingErrors;
        }
        enabled = false;
    }
    void OnFrame() override {
        // Changes made by other components earlier in the same frame count too: an object they
        // deactivated must not get this call any more.
        if (!enabled || !GetSceneObject().IsActiveInHierarchy()) {
            ++tally.pairingErrors;
        }
        // Only 0, 1 and 2 of the 40 results do something, so about 37 frames in 40 leave the tree
        // alone.
        switch (Roll(40)) {
        case 0:
            GetSceneObject().CreateChild("spawn").AddComponent<Chaos>();
            break;
        case 1:
            if (GetSceneObject().GetChildCount() > 0) {
                GetSceneObject().GetChild(0).Destroy();
            }
            break;
        case 2: {
            // The completion callback holds a plain pointer, so it must not run once the object is
            // destroyed, even if that happens during the 0.1 seconds of the tween.
            SceneObject* object = &GetSceneObject();
            Engine::Tweens::LocalScale(*object, 2.0f, 0.1f).OnComplete([object] { object->SetLocalRotation(1.0f); });
            break;
        }
        default:
            break;
        }
    }
    void OnDestroy() override {
        ++tally.destroyed;
        // An enabled component must get Disable before Destroy, so enabled has to be false by now.
        if (!created || enabled || destroyed) {
            ++tally.pairingErrors;
        }
        destroyed = true;
        if (Roll(3) == 0) {
            // Starts new work in the middle of destruction. The callback captures nothing, so it
            // touches no destroyed component if it runs later.
            Engine::Tweens::DelayedCall(0.05f, [] {});
        }
    }

private:
    Engine::Routine Wander() {
        while (true) {
            co_await Engine::WaitFrame();
            // Deactivates the object from inside a routine that its own component is running,
            // about once in ten resumes.
            if (Roll(10) == 0) {
                GetSceneObject().SetActive(false);
            }
        }
    }

    // Run-time state: a clone starts fresh.
    Engine::RuntimeField<bool> created;
    Engine::RuntimeField<bool> enabled;
    Engine::RuntimeField<bool> destroyed;
};

void CollectObjects(Engine::Scene& scene, std::vector<SceneObject*>& objects) {
    objects.clear();
    scene.VisitAll([&objects](SceneObject& object) {
        objects.push_back(&object);
        return true;
    });
}

void CheckTree(Engine::Scene& scene) {
    scene.VisitAll([](SceneObject& object) {
        for (SceneObject* child : object.GetChildren()) {
            EXPECT_EQ(child->GetParent(), &object);
            // Each link is checked against the direct parent only; as all the objects are visited,
            // this covers chains of any depth.
            EXPECT_EQ(child->IsActiveInHierarchy(), child->IsActiveSelf() && object.IsActiveInHierarchy());
        }
        return true;
    });
}

} // namespace

class SceneStressTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(SceneStressTest, RandomChangesKeepLifecyclePairedAndTreeConsistent) {
    tally = {};
    generator.seed(GetParam());
    {
        // The driver lives in an inner block so that it is destroyed, with whatever is left in its
        // scene, before the created and destroyed counts are compared.
        Engine::HeadlessDriver driver([](Engine::Scene& scene) {
            for (int i = 0; i < 20; ++i) {
                scene.CreateObject("root").AddComponent<Chaos>();
            }
        });
        Engine::Scene& scene = driver.GetScene();
        std::vector<SceneObject*> objects;
        // 600 frames with 10 changes each make 6000 changes per seed, all made between frames, on
        // top of those the components make within them.
        for (int frame = 0; frame < 600; ++frame) {
            for (int op = 0; op < 10; ++op) {
                // Collected again before each change, because the one before may have destroyed
                // objects or reloaded the scene, leaving the old pointers dangling.
                CollectObjects(scene, objects);
                if (objects.empty()) {
                    scene.CreateObject("root").AddComponent<Chaos>();
                    continue;
                }
                SceneObject& object = *objects[static_cast<std::size_t>(Roll(static_cast<int>(objects.size())))];
                // Drawn independently, so both may be the same object.
                SceneObject& other = *objects[static_cast<std::size_t>(Roll(static_cast<int>(objects.size())))];
                switch (Roll(9)) {
                case 0:
                    object.CreateChild("child").AddComponent<Chaos>();
                    break;
                case 1:
                    object.SetActive(!object.IsActiveSelf());
                    break;
                case 2:
                    object.Destroy();
                    break;
                case 3:
                    if (!other.IsDescendantOf(object) && &other != &object) {
                        other.SetParent(&object);
                    }
                    break;
                case 4:
                    // Copying stops at 400 objects, which keeps repeated copies from multiplying
                    // the tree; the other cases can still add objects past that.
                    if (objects.size() < 400) {
                        scene.Instantiate(object);
                    }
                    break;
                case 5:
                    object.SetSiblingIndex(static_cast<std::size_t>(Roll(4)));
                    break;
                case 6:
                    if (Engine::Component* component = object.GetComponent<Chaos>()) {
                        component->SetEnabled(!component->IsEnabled());
                    }
                    break;
                case 7:
                    // The delay is 0, 0.05, 0.1 or 0.15 seconds, so the object may be changed,
                    // copied or destroyed directly before it runs out.
                    object.DestroyAfter(0.05 * Roll(4));
                    break;
                default:
                    // Reached when the roll is 8, one time in nine, and then passed one time in
                    // 20: about one change in 180, or some 33 reloads per seed.
                    if (Roll(20) == 0) {
                        scene.Reload();
                    }
                    break;
                }
            }
            driver.RunFrame();
            CheckTree(scene);
        }
        // Guards against a run that hardly does anything: the 20 starting roots alone would not
        // pass.
        EXPECT_GT(tally.created, 100);
    }
    EXPECT_EQ(tally.pairingErrors, 0);
    // Also covers components destroyed by a reload or along with the driver; one that never got
    // Destroy would leave the counts unequal.
    EXPECT_EQ(tally.created, tally.destroyed);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SceneStressTest, ::testing::Values(1u, 2u, 3u, 4u, 12345u));
