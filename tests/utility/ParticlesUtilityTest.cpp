/*
 * Runs one particle system in a headless scene and checks that its emission switch and stop action
 * take effect over later frames.
 */
#include "utility/ParticlesUtility.hpp"

#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>

TEST(ParticlesUtilityTest, SwitchesStopActionAndEmission) {
    Engine::HeadlessDriver driver([](Engine::Scene& scene) {
        Engine::ParticleSettings settings;
        settings.playOnAwake = false;
        settings.duration = 0.1f;
        settings.lifetime = 0.1f;
        settings.rateOverTime = 100.0f;
        scene.CreateObject("Sleep").AddComponent<Engine::ParticleSystem>(settings);
    });
    auto& system = driver.GetComponent<Engine::ParticleSystem>("Sleep");
    Quelt::Utility::ParticlesUtility::DisableEmission(system);
    EXPECT_FALSE(system.IsEmissionEnabled());
    // Playing with emission off must leave the count at zero, even at a rate of 100 per second.
    system.Play();
    driver.RunFrames(3);
    EXPECT_EQ(system.ParticleCount(), 0u);
    Quelt::Utility::ParticlesUtility::EnableEmission(system);
    EXPECT_TRUE(system.IsEmissionEnabled());
    Quelt::Utility::ParticlesUtility::SetStopAction(system, Engine::ParticleStopAction::Destroy);
    EXPECT_EQ(system.GetStopAction(), Engine::ParticleStopAction::Destroy);
    // The frames must outlast the 0.1 s duration plus the 0.1 s lifetime. The object is then gone,
    // so the check looks it up by name instead of touching the reference.
    driver.RunFrames(30);
    EXPECT_EQ(driver.Find("Sleep"), nullptr);
}
