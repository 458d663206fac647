// Start of play: a fresh game, a loaded one, a dropped one, and the steps other parts carry out.

#include "engine/log/LogCapture.hpp"
#include "game/gameplay/GameplayFixture.hpp"

#include <string>
#include <vector>

namespace Quelt::Testing {
namespace {

using StartTest = GameplayTest;

// The evaluation stamps equal the start, so no time has passed yet for money or interest, while
// both reset times lie one day ahead.
TEST_F(StartTest, FreshGameHasFullVitalsTheFirstJobAndStampsAtNow) {
    StartGame();
    EXPECT_TRUE(gameplay->Started());
    const GameState& state = State();
    EXPECT_EQ(state.Health.MaxValue, 100);
    EXPECT_EQ(state.Health.CurrentValue, 100);
    EXPECT_EQ(state.Energy.CurrentValue, 100);
    EXPECT_EQ(state.Hunger.CurrentValue, 100);
    EXPECT_EQ(state.Job, &FirstJob());
    EXPECT_EQ(state.FirstGameLaunchTime, Start());
    EXPECT_EQ(state.LastMoneyEvaluationTime, Start());
    EXPECT_EQ(state.LastInterestEvaluationTime, Start());
    EXPECT_EQ(state.TasksResetTime, Start().AddDays(1));
    EXPECT_EQ(state.AdTaskResetTime, Start().AddDays(1));
    EXPECT_EQ(state.SessionStartDateTime, Start());
}

// Calls go to the gameplay object directly, without StartGame. Before the start the accessors
// throw logic_error instead of handing out a reference to nothing, and a null argument to the
// start is rejected as invalid_argument.
TEST_F(StartTest, NoProgressRecordBeforeTheStart) {
    EXPECT_FALSE(gameplay->Started());
    EXPECT_THROW(gameplay->GameState(), std::logic_error);
    EXPECT_THROW(gameplay->GameConfiguration(), std::logic_error);
    EXPECT_THROW(gameplay->StartGameplay(nullptr), std::invalid_argument);
}

// The comparison is by address: the stats are the configuration's own objects, not copies. The
// order is fixed, with vitality at 0, stamina at 1 and charisma at 4.
TEST_F(StartTest, UnsetStatsAreTheConfigurationsOwnInStatOrder) {
    StartGame();
    const auto configured = Configuration().AllCharacterStats();
    const std::vector<const CharacterStat*> all = gameplay->AllStats();
    // An ASSERT, because the loop below uses this size to index the configured stats as well.
    ASSERT_EQ(all.size(), 5u);
    for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i], configured[i]);
    }
    EXPECT_EQ(gameplay->VitalityStat(), configured[0]);
    EXPECT_EQ(gameplay->CharismaStat(), configured[4]);
}

// The four null arguments mean "not set", and the start fills just those from the configuration.
// The address check shows that the given pointer itself is kept, so the stat object has to outlive
// its use.
TEST_F(StartTest, StatsSetInTheSceneAreKept) {
    const CharacterStat vitality{"vitality", "", "Vitality", "VIT", "Vitality"};
    gameplay->SetCharacterStats(&vitality, nullptr, nullptr, nullptr, nullptr);
    StartGame();
    EXPECT_EQ(gameplay->VitalityStat(), &vitality);
    EXPECT_EQ(gameplay->AllStats().front(), &vitality);
    EXPECT_EQ(gameplay->StaminaStat(), Configuration().AllCharacterStats()[1]);
}

TEST_F(StartTest, LoadedSaveWithFinishedTutorialIsKept) {
    const Engine::DateTime firstLaunch = Start().AddDays(-3);
    // The callback plays the part of the save loader: it fills the record and reports success
    // through loaded. The finished tutorial matters as much as that flag, as the next test shows.
    StartGame([&](GameState& state, bool& loaded) {
        state.CoreTutorialFinished = true;
        state.Money = BigRational(1234);
        state.Health.SetMaxValue(100);
        state.Health.SetValue(40);
        state.FirstGameLaunchTime = firstLaunch;
        loaded = true;
    });
    EXPECT_EQ(State().Money, BigRational(1234));
    EXPECT_EQ(State().Health.CurrentValue, 40) << "a loaded game keeps its vitals";
    EXPECT_EQ(State().FirstGameLaunchTime, firstLaunch);
    EXPECT_EQ(State().Job, &FirstJob()) << "a save without a current job gets the first one";
}

// Although loaded is true, the unfinished tutorial makes the start discard the save: money goes
// from 1234 to 0 and level from 7 to 1, and the vitals and reset times are those of a new game.
TEST_F(StartTest, LoadedSaveWithUnfinishedTutorialStartsAFreshGame) {
    StartGame([](GameState& state, bool& loaded) {
        state.CoreTutorialFinished = false;
        state.Money = BigRational(1234);
        state.Level = 7;
        loaded = true;
    });
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_EQ(State().Level, 1);
    EXPECT_EQ(State().Hunger.CurrentValue, 100);
    EXPECT_EQ(State().TasksResetTime, Start().AddDays(1));
}

// Vitals as a damaged save can leave them: the missing entry keeps the record's defaults, a
// missing bound reads as 0. Damaged ones start full at the stat level's maximum (100 here).
TEST_F(StartTest, LoadedVitalsAreRepairedOnlyWhenDamaged) {
    struct Case {
        const char* what;
        int current, min, max;
        int expectedCurrent, expectedMax;
        // Also tells whether the vital counts as damaged: the checks expect a minimum of 0 when it
        // is set and the saved minimum when it is not.
        bool logged;
    };
    // A value above its own maximum is not damage: 130 of 120 is cut to 120 without an error.
    // Bounds that make no sense are replaced as a whole: 10 in a range from 80 to 20 becomes 100
    // in a range from 0 to 100.
    const Case cases[] = {
        {"sound vital kept", 40, 0, 100, 40, 100, false},
        {"sound vital above its own maximum is clamped", 130, 0, 120, 120, 120, false},
        {"stored maximum above the stat's is kept", 90, 0, 150, 90, 150, false},
        {"missing entry", 0, 0, 2147483647, 100, 100, true},
        {"missing maximum", 55, 0, 0, 100, 100, true},
        {"negative maximum", 10, 0, -5, 100, 100, true},
        {"minimum above maximum", 10, 80, 20, 100, 100, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Must exist before StartGame, because the error is logged while the save is being
        // started. One capture per case keeps an earlier error from counting for a later one.
        const Engine::LogCapture log;
        StartGame([&c](GameState& state, bool& loaded) {
            state.CoreTutorialFinished = true;
            state.Energy = GameState::LimitedValue(c.min, c.max);
            // Assigned straight to the field after the bounds, so that a value outside them, such
            // as 130 under 120, reaches the start as it is.
            state.Energy.CurrentValue = c.current;
            state.Health.SetMaxValue(100);
            state.Health.SetValue(70);
            state.Hunger.SetMaxValue(100);
            state.Hunger.SetValue(60);
            loaded = true;
        });
        EXPECT_EQ(State().Energy.CurrentValue, c.expectedCurrent);
        EXPECT_EQ(State().Energy.MaxValue, c.expectedMax);
        EXPECT_EQ(State().Energy.MinValue, c.logged ? 0 : c.min);
        EXPECT_EQ(State().Health.CurrentValue, 70) << "the other vitals are untouched";
        EXPECT_EQ(State().Hunger.CurrentValue, 60);
        // Comparing with the flag tests both directions: damaged energy must be reported, and
        // sound or merely clamped energy must not be.
        EXPECT_EQ(log.Contains(Engine::LogLevel::Error, "The saved energy"), c.logged);
    }
}

// The penalty is the amount stored with the death, 100 - 30 = 70, not one worked out again at
// loading. Health comes back at half of its maximum of 100.
TEST_F(StartTest, UnresolvedDeathOfTheLastRunIsResolvedWithItsPenalty) {
    StartGame([](GameState& state, bool& loaded) {
        state.CoreTutorialFinished = true;
        state.Money = BigRational(100);
        state.Dead = true;
        state.UnresolvedDeathPenaltyMoney = BigRational(30);
        state.Health.SetMaxValue(100);
        state.Health.SetValue(0);
        loaded = true;
    });
    EXPECT_FALSE(State().Dead.Value());
    EXPECT_EQ(State().Money, BigRational(70));
    EXPECT_EQ(State().Health.CurrentValue, 50);
}

// The hooks are set before StartGame because they run inside it. A fresh game has no tasks and an
// unfinished tutorial, so all three steps apply.
TEST_F(StartTest, HooksRunInOrderAndOnlyWhenTheirStepApplies) {
    std::vector<std::string> calls;
    GameplayHooks& hooks = gameplay->Hooks();
    hooks.BindInterface = [&](Gameplay& g) {
        // Binding runs while Started() is still false, yet the progress record can already be
        // read. A false Started() therefore does not mean that GameState() throws.
        calls.push_back(g.Started() ? "bind after start" : "bind");
        EXPECT_EQ(g.GameState().SessionStartDateTime, Start()) << "the session has started before binding";
    };
    hooks.GenerateTasks = [&](Gameplay& g) {
        calls.push_back("generate");
        EXPECT_TRUE(g.Started());
    };
    hooks.StartCoreTutorial = [&](Gameplay&) { calls.push_back("tutorial"); };
    StartGame();
    EXPECT_EQ(calls, (std::vector<std::string>{"bind", "generate", "tutorial"}));
}

// Two separate conditions skip two separate steps: a list with at least one task skips the
// generation, and a finished tutorial skips the tutorial.
TEST_F(StartTest, FinishedTutorialAndSavedTasksSkipTheirSteps) {
    int generated = 0;
    int tutorials = 0;
    gameplay->Hooks().GenerateTasks = [&](Gameplay&) { ++generated; };
    gameplay->Hooks().StartCoreTutorial = [&](Gameplay&) { ++tutorials; };
    StartGame([](GameState& state, bool& loaded) {
        state.CoreTutorialFinished = true;
        state.Tasks.push_back(nullptr); // a saved task; its kind does not matter here
        loaded = true;
    });
    EXPECT_EQ(generated, 0);
    EXPECT_EQ(tutorials, 0);
}

TEST_F(StartTest, MarkOperationsClearTheirFlags) {
    StartGame();
    State().SetNewJobToCheck(&FirstJob());
    State().SetNewEducationToCheck(&Configuration().Educations().front());
    State().SetNewBusinessToCheck(&Configuration().Businesses().front());
    gameplay->MarkJobsChecked();
    gameplay->MarkEducationsChecked();
    gameplay->MarkBusinessesChecked();
    EXPECT_EQ(State().NewJobToCheck, nullptr);
    EXPECT_EQ(State().NewEducationToCheck, nullptr);
    EXPECT_EQ(State().NewBusinessToCheck, nullptr);

    // A copied Stat shares its value with the one in the record. Putting a new Stat in the record
    // instead of setting the value would leave copies like this one at false.
    const Stat<bool> heldBox = State().CoreTutorialFinished;
    gameplay->MarkTutorialFinished();
    EXPECT_TRUE(heldBox.Value()) << "the flag is set in place";
}

// Static calls, so no game has to be started. The second argument set to false drops the dollar
// sign; the minus sign stays.
TEST_F(StartTest, MoneyTextForwardsToTheMoneyFormatter) {
    EXPECT_EQ(Gameplay::GetMoneyString(BigRational(1500)), "$1.50K");
    EXPECT_EQ(Gameplay::GetMoneyString(BigRational("-1234.5"), false), "-1.23K");
}

} // namespace
} // namespace Quelt::Testing
