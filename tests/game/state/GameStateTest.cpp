/*
 * Checks the player's progress record: its starting values, stat lookup, clamped values, book and
 * training counters, transports, play time and map defaults. The fixture builds one record from
 * five stat assets, and the tests change it through its own methods. Stats, books and transports
 * are passed by address. Several lookups hand back pointers into the record itself, so writing
 * through them changes the saved state.
 */
#include "game/state/GameState.hpp"

#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

using namespace Quelt;

class GameStateTest : public ::testing::Test {
protected:
    CharacterStat vitality{"vitality", "💪", "Vitality", "VIT", "Vitality"};
    CharacterStat stamina{"stamina", "🏃", "Stamina", "STA", "Stamina"};
    CharacterStat resilience{"resilience", "🛡️", "Resilience", "RES", "Resilience"};
    CharacterStat intelligence{"intelligence", "🧠", "Intelligence", "INT", "Intelligence"};
    CharacterStat charisma{"charisma", "😎", "Charisma", "CHA", "Charisma"};
    // Keeps the addresses of the five stats, so they are declared first: they are built before the
    // record and destroyed after it.
    GameState state{&vitality, &stamina, &resilience, &intelligence, &charisma};
};

TEST_F(GameStateTest, NewRecordStartsAtTheFirstLevels) {
    EXPECT_EQ(state.Level, 1);
    EXPECT_EQ(state.DepositLevel.Value(), 1);
    EXPECT_EQ(state.BedLevel, 1);
    EXPECT_EQ(state.FridgeLevel.Value(), 1);
    EXPECT_EQ(state.BookshelfLevel.Value(), 0);
    EXPECT_EQ(state.VitalityTrainStationLevel.Value(), 0);
    EXPECT_EQ(state.StaminaTrainStationLevel.Value(), 0);
    EXPECT_EQ(state.ResilienceTrainStationLevel.Value(), 0);
    EXPECT_EQ(state.Money, BigRational(0));
    EXPECT_EQ(state.LifeGems.Value(), 0);
    EXPECT_EQ(state.PrestigeLevel.Value(), 0);
    // The largest 32-bit signed integer, so a new record's health has in effect no upper limit.
    EXPECT_EQ(state.Health.MaxValue, 2147483647);
    for (const Engine::DateTime date : {state.TasksResetTime, state.AdTaskResetTime, state.LastMoneyEvaluationTime,
                                        state.LastInterestEvaluationTime, state.FirstGameLaunchTime}) {
        EXPECT_TRUE(date.IsUnset());
    }
    EXPECT_EQ(state.Job, nullptr);
}

TEST_F(GameStateTest, StatListIsTheFiveRecordsInOrder) {
    const auto& values = state.CharacterStatValues();
    // Stops the test on a wrong size, since the indexing below would otherwise run past the end.
    ASSERT_EQ(values.size(), 5u);
    EXPECT_EQ(values[0], &state.Vitality());
    EXPECT_EQ(values[4], &state.Charisma());
    EXPECT_EQ(values[2]->CharaterStat(), &resilience);
    for (const auto* value : values) {
        EXPECT_EQ(value->Value, 0);
    }
    state.SetStatValue(&intelligence, 4);
    EXPECT_EQ(state.Intelligence().Value, 4);
    EXPECT_EQ(state.GetStatValue(&intelligence), &state.Intelligence());

    // Lookup goes by address, not by text. For the copy the getter returns null, and the setter
    // logs an error and leaves the real charisma at 0.
    const CharacterStat stranger = charisma; // same texts, another asset
    EXPECT_EQ(state.GetStatValue(&stranger), nullptr);
    Engine::LogCapture log;
    state.SetStatValue(&stranger, 9);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "charisma"));
    EXPECT_EQ(state.Charisma().Value, 0);
}

TEST_F(GameStateTest, LimitedValueClampsOnlyWhenSet) {
    GameState::LimitedValue health(0, 100);
    // Both ends clamp to the nearest bound: -5 becomes 0 and 150 becomes 100.
    health.SetValue(-5);
    EXPECT_EQ(health.CurrentValue, 0);
    health.SetValue(150);
    EXPECT_EQ(health.CurrentValue, 100);
    health.SetMaxValue(60);
    EXPECT_EQ(health.CurrentValue, 100); // above the new maximum until the next SetValue
    health.SetValue(health.CurrentValue);
    EXPECT_EQ(health.CurrentValue, 60);
    // Raising the minimum above the current value doesn't move it either; 60 stays below 70.
    health.SetMinValue(70);
    EXPECT_EQ(health.CurrentValue, 60);
}

TEST_F(GameStateTest, BookProgressAndTrainingCounters) {
    const Book novel;
    // Must come before the first GetBookProgress, because that call adds an entry.
    EXPECT_TRUE(state.BooksProgress().Empty());
    EXPECT_EQ(state.GetBookProgress(&novel), 0);
    EXPECT_EQ(state.BooksProgress().Count(), 1u); // reading made the entry that is saved
    state.SetBookProgress(&novel, 2);
    EXPECT_EQ(state.GetBookProgress(&novel), 2);

    // The pointer leads to the record's own counter, so the 3 shows up in StaminaTrainingProgress
    // while the other two stay at 0.
    state.GetTrainingProgressStat(&stamina)->SetValue(3);
    EXPECT_EQ(state.StaminaTrainingProgress.Value(), 3);
    EXPECT_EQ(state.VitalityTrainingProgress.Value(), 0);
    EXPECT_EQ(state.ResilienceTrainingProgress.Value(), 0);
    EXPECT_EQ(state.GetTrainingProgressStat(&vitality), &state.VitalityTrainingProgress);
    // Intelligence and charisma have no training counter, so callers must be ready for null.
    EXPECT_EQ(state.GetTrainingProgressStat(&intelligence), nullptr);
    EXPECT_EQ(state.GetTrainingProgressStat(&charisma), nullptr);

    // The energy setter writes the stamina station's level.
    state.SetEnergyTrainStationLevel(2);
    EXPECT_EQ(state.StaminaTrainStationLevel.Value(), 2);
    EXPECT_EQ(state.VitalityTrainStationLevel.Value(), 0);
}

TEST_F(GameStateTest, TransportsAreKeptOnce) {
    const Transport bike;
    state.AddTransport(&bike);
    state.AddTransport(&bike);
    EXPECT_EQ(state.OwnedTransports.size(), 1u);
    EXPECT_TRUE(state.OwnsTransport(&bike));
}

TEST_F(GameStateTest, TotalTimePlayed) {
    const Engine::DateTime firstLaunch(2026, 1, 1);
    state.SetFirstLaunchTime(firstLaunch);
    const Engine::DateTime now = firstLaunch.AddHours(50);
    // Ties the date now to the clock reading 12.5. At that same reading the total is the 50 hours
    // since the first launch; at 72.5 another 60 seconds, or 60 / 3600 hours, are added.
    state.MarkSessionStart(now, 12.5);
    EXPECT_EQ(state.TotalTimePlayed(12.5), now - firstLaunch);
    EXPECT_DOUBLE_EQ(state.TotalTimePlayed(72.5).TotalHours(), 50.0 + 60.0 / 3600.0);
}

TEST_F(GameStateTest, SetupGivesTheMoneyMapsAZeroDefault) {
    const Stock stock("S", "S", 1.0f, {});
    const Business business("b", "B", "🏪", BigRational(1), 1, {}, {}, {}, {});
    // Setup has to cope with an unset default function. Reading a missing key afterwards gives
    // zero and adds no entry, unlike GetBookProgress.
    state.TotalStocksBoughtValue.getDefaultValue = nullptr;
    state.Setup();
    EXPECT_EQ(state.TotalStocksBoughtValue.GetValue(&stock), BigRational(0));
    EXPECT_EQ(state.BusinessesTotalEarned.GetValue(&business), BigRational(0));
    EXPECT_TRUE(state.TotalStocksBoughtValue.Dictionary().Empty());
    EXPECT_TRUE(state.BusinessesTotalEarned.Dictionary().Empty());
}

} // namespace
