/*
 * Checks which instance a singleton component class reports when a second one appears, when the
 * registered one is destroyed and when the scene is reloaded. A small subclass counts how often
 * its awake hook runs, which tells accepted instances from refused ones.
 */
#include "utility/Singleton.hpp"

#include "engine/log/LogCapture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>

namespace {

class Registry : public Singleton<Registry> {
public:
    // Static, so the count carries over between tests in one process; each test resets it before
    // building its scene.
    static inline int awakened = 0;

protected:
    void OnAwake() override { ++awakened; }
};

} // namespace

TEST(SingletonTest, SecondInstanceIsLoggedAndStaysUnregistered) {
    Registry::awakened = 0;
    Engine::LogCapture log;
    Engine::HeadlessDriver driver([](Engine::Scene& scene) { scene.CreateObject("First").AddComponent<Registry>(); });
    Registry* first = Registry::GetInstance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "First");
    Engine::SceneObject& second = driver.GetScene().CreateObject("Second");
    second.AddComponent<Registry>();
    // No frame has run since the component was added, so the refusal and its log entry happen
    // during the add itself.
    EXPECT_EQ(Registry::GetInstance(), first);
    EXPECT_EQ(Registry::awakened, 1);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].message, "Singleton instance already exists: Second");
    EXPECT_EQ(log.Entries()[0].context, "Second");
    // Not destroyed either.
    driver.RunFrame();
    EXPECT_NE(second.GetComponent<Registry>(), nullptr);
}

TEST(SingletonTest, DestroyedInstanceCountsAsAbsent) {
    Registry::awakened = 0;
    Engine::HeadlessDriver driver([](Engine::Scene& scene) { scene.CreateObject("Old").AddComponent<Registry>(); });
    driver.Get("Old").Destroy();
    driver.RunFrame();
    EXPECT_EQ(Registry::GetInstance(), nullptr);
    driver.GetScene().CreateObject("New").AddComponent<Registry>();
    EXPECT_EQ(Registry::GetInstance()->GetName(), "New");
    // Across a reload, the rebuilt scene's instance registers in place of the destroyed one.
    driver.GetScene().Reload();
    // The reload runs the driver's build function again, which creates "Old"; "New" was added by
    // hand and is not rebuilt.
    EXPECT_EQ(Registry::GetInstance()->GetName(), "Old");
    // One awakening each for the first "Old", "New" and the rebuilt "Old".
    EXPECT_EQ(Registry::awakened, 3);
}
