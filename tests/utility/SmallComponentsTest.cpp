/*
 * Checks two small components over simulated frames: one runs a list of functions once at start,
 * the other removes its object after a delay.
 */
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "utility/CallOnStart.hpp"
#include "utility/DestroyAfterTime.hpp"

#include <gtest/gtest.h>

TEST(CallOnStartTest, RunsItsListOnceBeforeTheFirstFrame) {
    // Declared before the driver because the stored functions refer to it and must not outlive it.
    std::vector<std::string> calls;
    Engine::HeadlessDriver driver([&calls](Engine::Scene& scene) {
        auto& caller = scene.CreateObject("Caller").AddComponent<Quelt::Utility::CallOnStart>();
        caller.functionsToCall.push_back([&calls] { calls.push_back("authored"); });
        caller.AddAction([&calls] { calls.push_back("added"); });
    });
    // Building the scene must not run the list yet; the calls come only once frames are run.
    EXPECT_TRUE(calls.empty());
    driver.RunFrames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"authored", "added"}));
}

TEST(CallOnStartTest, EmptyListDoesNothing) {
    Engine::HeadlessDriver driver(
        [](Engine::Scene& scene) { scene.CreateObject("Caller").AddComponent<Quelt::Utility::CallOnStart>(); });
    driver.RunFrame();
    EXPECT_NE(driver.Find("Caller"), nullptr);
}

TEST(DestroyAfterTimeTest, RemovesItsObjectAfterTheGameTimeDelay) {
    Engine::HeadlessDriver driver(
        [](Engine::Scene& scene) { scene.CreateObject("Effect").AddComponent<DestroyAfterTime>().seconds = 0.5f; },
        0.125);
    driver.RunFrames(4); // counted from the first frame: 0.375 s so far
    EXPECT_NE(driver.Find("Effect"), nullptr);
    // The fifth frame brings the count to 4 * 0.125 = 0.5 s, which already meets the delay.
    driver.RunFrame();
    EXPECT_EQ(driver.Find("Effect"), nullptr);
    EXPECT_EQ(DestroyAfterTime().seconds, 1.0f);
}
