// The guided first play-through's core loop, played through the rules alone on the shipped game
// data: apply for the first job, work until hunger warns, buy five of the second food one press
// at a time, eat five times, sleep three times, and go back to work.

#include "engine/testing/HeadlessDriver.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace Quelt {
namespace {

TEST(CoreLoopScriptTest, ShippedDataLetsTheTutorialLoopBeCompleted) {
    Engine::HeadlessDriver driver;
    Gameplay& gameplay = driver.GetScene().CreateObject("Rules").AddComponent<Gameplay>();
    const std::shared_ptr<const GameConfiguration> configuration = SheetsData::LoadShipped().BuildGameConfiguration();
    gameplay.StartGameplay(configuration);
    const GameState& state = gameplay.GameState();
    int levelUps = 0;
    int deaths = 0;
    gameplay.OnLevelUp.Subscribe([&](int) { ++levelUps; });
    gameplay.OnDeath.Subscribe([&](const DeathData&) { ++deaths; });

    // The tutorial's start: no job, full energy and hunger.
    gameplay.PickJob(nullptr);
    gameplay.SetEnergy(state.Energy.MaxValue);
    gameplay.SetHunger(state.Hunger.MaxValue);
    const int fullHealth = state.Health.CurrentValue;

    // Apply for the first job, then work until hunger warns; the work screen refuses a tap
    // without the job's energy, and a refused tap would leave the step waiting forever.
    const Job& job = configuration->Jobs().front();
    gameplay.PickJob(&job);
    int taps = 0;
    while (!gameplay.IsLowHunger()) {
        ASSERT_GE(state.Energy.CurrentValue, gameplay.GetWorkTapEnergyCost(job)) << "energy ran out after " << taps;
        ASSERT_LT(taps, 1000);
        gameplay.PerformWork(job);
        ++taps;
        driver.RunFrame();
    }
    EXPECT_EQ(state.Health.CurrentValue, fullHealth) << "working to the warning level costs no health";
    EXPECT_EQ(levelUps, 0) << "a level-up popup would interrupt the walk-through";

    // Five presses of the second food's buy button, one portion each.
    const Food& food = configuration->Foods()[1];
    for (int press = 1; press <= 5; ++press) {
        bool cantAffordAny = false;
        bool noSpace = false;
        BigRational totalCost;
        ASSERT_EQ(gameplay.GetFoodAmountResourceLimited(food, 1, cantAffordAny, noSpace, totalCost), 1)
            << "press " << press << ": cannot afford " << cantAffordAny << ", no space " << noSpace;
        gameplay.AddFood(food, 1);
        gameplay.RemoveMoney(totalCost);
    }
    EXPECT_EQ(state.FoodStorage.GetAmount(&food), 5);
    EXPECT_TRUE(state.Money >= BigRational(0));

    // Five eat actions, each still doing good.
    int portionsEaten = 0;
    gameplay.OnFoodEaten.Subscribe([&](const Food*, int count) { portionsEaten += count; });
    for (int eat = 1; eat <= 5; ++eat) {
        int missingHunger = 0;
        bool full = false;
        bool empty = false;
        ASSERT_GT(gameplay.GetFoodEatableAmount(food, missingHunger, full, empty), 0) << "eat " << eat;
        gameplay.EatFood(food, 1);
        driver.RunFrame();
    }
    EXPECT_EQ(portionsEaten, 5);
    EXPECT_EQ(state.FoodStorage.GetAmount(&food), 0);

    // Three sleeps, each allowed only while energy is below its maximum.
    for (int sleep = 1; sleep <= 3; ++sleep) {
        ASSERT_LT(state.Energy.CurrentValue, state.Energy.MaxValue) << "wide awake before sleep " << sleep;
        gameplay.Sleep();
        driver.RunFrame();
    }
    EXPECT_EQ(state.Health.CurrentValue, fullHealth) << "sleeping cost health";

    // Back to work.
    EXPECT_GE(state.Energy.CurrentValue, gameplay.GetWorkTapEnergyCost(job));
    gameplay.PerformWork(job);
    EXPECT_EQ(deaths, 0);
    gameplay.MarkTutorialFinished();
    EXPECT_TRUE(state.CoreTutorialFinished.Value());
}

} // namespace
} // namespace Quelt
