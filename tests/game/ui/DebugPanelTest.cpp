/*
 * Checks the developer panel and the developer objects that sit beside it in the interface scene.
 * The panel tests build a running game with daily tasks, find an action by its button text, press
 * the pooled button in the same position and read the game state back. Two parameterised suites
 * run over the actions: one checks the result of single actions, the other presses them all
 * repeatedly from awkward states and watches the ranges. The last fixture works mostly without a
 * game and switches on the normally hidden top bar exercise and frame counter.
 */
#include "InterfaceSceneFixture.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/data/SheetsData.hpp"
#include "game/tasks/GameTask.hpp"
#include "game/tasks/TaskDefinitionsBuilder.hpp"
#include "game/ui/DeathPopup.hpp"
#include "game/ui/DebugUI.hpp"
#include "game/ui/FPSCounter.hpp"
#include "game/ui/MainOverlayTest.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/SettingsPopup.hpp"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Quelt;

// One task per daily category and an ad task: the task actions have something to act on.
std::vector<SheetsData::TaskData> TaskRows() {
    // Easy has two templates while Medium and Hard have one each, so renewing after a claim leaves
    // a single task, "Work 4 times". The numbers in the third column are the Life Gems paid on
    // claiming: 3 + 5 + 7 for the first task of each daily category.
    return {{"work_x_times", "2", 3, "Easy"},
            {"work_x_times", "4", 4, "Easy"},
            {"upgrade_bed", "", 5, "Medium"},
            {"work_x_times", "9", 7, "Hard"},
            {"watch_ad", "", 2, "Ad"}};
}

class DebugPanelTest : public Testing::InterfaceSceneTest {
protected:
    // Assembles the game by hand because the task definitions need both the built configuration
    // and the gameplay object. The order matters: create the rules, set the clock and the
    // interface hook, build the tables, add the tasks, and only then start.
    void SetUp() override {
        driver.RunFrame();
        gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Gameplay>();
        // The rules ask for the time through this function, so they see the fixture's own value
        // and not the system clock.
        gameplay->SetUtcClock([this] { return now; });
        MainUI* hub = parts.mainUI;
        gameplay->Hooks().BindInterface = [hub](Gameplay& rules) { hub->SetGameplay(rules); };
        std::shared_ptr<GameConfiguration> built = tables.Build();
        built->SetTasks(TaskDefinitionsBuilder::GetTasksDefinitions(TaskRows(), *built, *gameplay));
        configuration = built;
        gameplay->StartGameplay(configuration);
        Settle(0.5);
    }

    DebugUI& Panel() { return *parts.mainUI->debugUI; }
    GameState& State() { return gameplay->GameState(); }
    std::string Text(const std::string& path) { return Get(path).GetComponent<Engine::RichTextLabel>()->GetText(); }

    // The pooled button of the row with the text, pressed as a tap on it does.
    void Press(const std::string& label) {
        // Actions and pooled buttons share their indices, gaps included. The text must match
        // exactly and the first match wins, so an empty label presses the first gap. An unknown
        // label fails the test without stopping it.
        const auto& actions = Panel().DebugActions();
        for (std::size_t i = 0; i < actions.size(); ++i) {
            if (actions[i].buttonText == label) {
                Panel().debugButtonsPool.Instances().at(i)->Press();
                return;
            }
        }
        ADD_FAILURE() << "no debug action " << label;
    }

    void OpenPanel() {
        Panel().Open();
        driver.RunFrame();
    }

    // Depends on the current level, so it must be read after the level is set. At the highest
    // level it's zero or less.
    int RequiredExperience() { return configuration->GetLevelUpRequiredExperience(State().Level); }
};

TEST_F(DebugPanelTest, TheButtonListHoldsEveryActionInOrderWithBlankGaps) {
    std::vector<std::string> expected{"Level up",
                                      "",
                                      "Add money $10",
                                      "Add money $100",
                                      "Add money $1000",
                                      "Add money $10000",
                                      "Add money $100000",
                                      "Multiply money X2",
                                      "",
                                      "Add 10 Life Gems",
                                      "",
                                      "Force complete daily tasks",
                                      "Restart daily tasks",
                                      "Force complete, claim, and restart all daily tasks ",
                                      "Go to next",
                                      ""};
    // The stat buttons take their names and order from the game, so only their number is fixed
    // below.
    for (const CharacterStat* stat : gameplay->AllStats()) {
        expected.push_back("Increase " + stat->Name);
    }
    for (const char* text :
         {"", "Refill health", "Refill energy", "Refill hunger", "", "Empty health", "Empty energy", "Empty hunger"}) {
        expected.emplace_back(text);
    }
    // 16 fixed entries, one for each of the five stats and 8 closing entries make 29. Adding a
    // stat changes this number.
    ASSERT_EQ(expected.size(), 29u);

    // The panel hasn't been opened at this point, so its list must be filled while it's still
    // closed.
    const auto& actions = Panel().DebugActions();
    const auto& buttons = Panel().debugButtonsPool.Instances();
    ASSERT_EQ(actions.size(), expected.size());
    ASSERT_EQ(buttons.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actions[i].buttonText, expected[i]);
        // An action is present exactly where the text isn't empty, which is what makes an entry a
        // gap.
        EXPECT_EQ(static_cast<bool>(actions[i].action), !expected[i].empty());
        EXPECT_EQ(buttons[i]->GetSceneObject().GetComponentInChildren<Engine::RichTextLabel>(true)->GetText(),
                  expected[i]);
        // A gap takes no tap.
        EXPECT_EQ(buttons[i]->GetInteractable(), !expected[i].empty());
    }
}

TEST_F(DebugPanelTest, ThePanelOpensOnlyFromTheSettingsHiddenEntryAndCloses) {
    EXPECT_EQ(Panel().IsOpen(), false);
    EXPECT_FALSE(Panel().GetSceneObject().IsActiveSelf());

    SettingsPopup& settings = *parts.mainUI->settingsPopup;
    settings.Open();
    Settle(0.5);
    settings.debugButton->SetActive(true); // as after holding the title for five seconds
    EXPECT_TRUE(Tap("Popups/SettingsPopup/Panel/Debug"));
    EXPECT_EQ(Panel().IsOpen(), true);
    EXPECT_TRUE(Panel().GetSceneObject().IsActiveInHierarchy());
    // Full screen and above the popups.
    EXPECT_EQ(parts.root->GetChildren().back(), &Get("DebugTools"));
    // Second to last among the root's children, so only the developer objects come after the
    // panel.
    EXPECT_EQ(parts.root->GetChildren().at(parts.root->GetChildren().size() - 2), &Panel().GetSceneObject());

    EXPECT_TRUE(Tap("DebugPanel/Header/Close"));
    EXPECT_EQ(Panel().IsOpen(), false);
    EXPECT_FALSE(Panel().GetSceneObject().IsActiveSelf());
}

TEST_F(DebugPanelTest, TheReadOutFollowsTheStateEveryFrame) {
    OpenPanel();
    // These values are written straight into the state, without going through the rules, so the
    // text can follow only by reading the state again each frame.
    State().Level = 2;
    State().Experience = 40;
    State().Money = BigRational("1234.5");
    State().Health.SetValue(70);
    driver.RunFrame();
    // Money appears here as the plain exact number, not in the shortened form used elsewhere in
    // the interface. Blank lines separate the three groups.
    std::string expected = "Level: 2  Exp: 40/" + std::to_string(RequiredExperience()) + "\nMoney: 1234.5\n\n";
    expected += "Health: 70/" + std::to_string(State().Health.MaxValue) + "\n";
    expected +=
        "Energy: " + std::to_string(State().Energy.CurrentValue) + "/" + std::to_string(State().Energy.MaxValue) + "\n";
    expected += "Hunger: " + std::to_string(State().Hunger.CurrentValue) + "/" +
                std::to_string(State().Hunger.MaxValue) + "\n\n";
    for (const CharacterStat* stat : gameplay->AllStats()) {
        expected += stat->Name + ": " + std::to_string(gameplay->GetStatValue(stat)->Value) + "\n";
    }
    EXPECT_EQ(Text("DebugPanel/Values/Text"), expected);
}

// Each action, from a state that shows it, does what its text says.
struct ActionCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique in the table.
    const char* name;
    // Compared with the button text character by character, including the trailing space one of
    // the labels has.
    const char* label;
    // May be null when the fresh game already suits the action; the test checks before calling it.
    std::function<void(Gameplay&)> before;
    // Called unconditionally, so every case has to supply one.
    std::function<void(Gameplay&)> check;
};

// Takes text so that a fraction such as 250.5 stays exact and never passes through floating point.
BigRational Money(const char* value) {
    return BigRational(value);
}

const ActionCase ActionCases[] = {
    {"LevelUpFromZero", "Level up", [](Gameplay& g) { g.GameState().Experience = 0; },
     [](Gameplay& g) {
         EXPECT_EQ(g.GameState().Level, 2); // level 1 needs 100: exactly that was added
         EXPECT_EQ(g.GameState().Experience, 0);
     }},
    {"LevelUpPartWay", "Level up", [](Gameplay& g) { g.GameState().Experience = 60; },
     [](Gameplay& g) {
         // Only the missing part is added: 100 - 60 = 40. Adding the full 100 would carry 60 over
         // into level 2.
         EXPECT_EQ(g.GameState().Level, 2);
         EXPECT_EQ(g.GameState().Experience, 0);
     }},
    {"AddTen", "Add money $10", nullptr,
     [](Gameplay& g) {
         EXPECT_EQ(g.GameState().Money, Money("10"));
         // Money from the button counts as earned, so the running total has to grow with the
         // balance.
         EXPECT_EQ(g.GameState().TotalEarnedMoney.Value(), Money("10"));
     }},
    {"AddHundredThousand", "Add money $100000", nullptr,
     [](Gameplay& g) { EXPECT_EQ(g.GameState().Money, Money("100000")); }},
    {"Double", "Multiply money X2", [](Gameplay& g) { g.GameState().Money = Money("250.5"); },
     [](Gameplay& g) {
         EXPECT_EQ(g.GameState().Money, Money("501"));
         // Only the added half counts as earned. The first 250.5 was written straight into the
         // state and never entered the total.
         EXPECT_EQ(g.GameState().TotalEarnedMoney.Value(), Money("250.5"));
     }},
    {"DoubleNothing", "Multiply money X2", nullptr, [](Gameplay& g) { EXPECT_EQ(g.GameState().Money, Money("0")); }},
    // Doubling a debt would deepen it.
    {"DoubleADebt", "Multiply money X2", [](Gameplay& g) { g.GameState().Money = Money("-40"); },
     [](Gameplay& g) {
         EXPECT_EQ(g.GameState().Money, Money("-40"));
         EXPECT_EQ(g.GameState().TotalEarnedMoney.Value(), Money("0"));
     }},
    {"LifeGems", "Add 10 Life Gems", nullptr, [](Gameplay& g) { EXPECT_EQ(g.GameState().LifeGems.Value(), 10); }},
    {"ForceComplete", "Force complete daily tasks", nullptr,
     [](Gameplay& g) {
         // Five templates give three active tasks, one per daily category; the ad task isn't among
         // them.
         ASSERT_EQ(g.GameState().Tasks.size(), 3u);
         for (const auto& task : g.GameState().Tasks) {
             EXPECT_TRUE(task->Completed()) << task->Description();
             // Completing must stop short of claiming, which is left to the combined action below.
             EXPECT_FALSE(task->Claimed);
         }
     }},
    {"CompleteClaimRestart", "Force complete, claim, and restart all daily tasks ", nullptr,
     [](Gameplay& g) {
         EXPECT_EQ(g.GameState().LifeGems.Value(), 3 + 5 + 7);
         // The claim moves the Easy counter to 1, and with it the renewal goes on to the second
         // Easy template.
         EXPECT_EQ(g.GameState().CompletedTasksPerCategory.GetValue(TaskCategory::Easy), 1);
         // Renewed: the second Easy template, fresh; Medium and Hard have no second one.
         ASSERT_EQ(g.GameState().Tasks.size(), 1u);
         EXPECT_EQ(g.GameState().Tasks[0]->Description(), "Work 4 times");
         EXPECT_FALSE(g.GameState().Tasks[0]->Completed());
     }},
    {"RefillHealth", "Refill health", [](Gameplay& g) { g.SetHealth(3); },
     [](Gameplay& g) { EXPECT_EQ(g.GameState().Health.CurrentValue, g.GameState().Health.MaxValue); }},
    {"RefillEnergy", "Refill energy", [](Gameplay& g) { g.SetEnergy(0); },
     [](Gameplay& g) { EXPECT_EQ(g.GameState().Energy.CurrentValue, g.GameState().Energy.MaxValue); }},
    {"RefillHungerOverALoweredMaximum", "Refill hunger", [](Gameplay& g) { g.GameState().Hunger.SetMaxValue(10); },
     [](Gameplay& g) { EXPECT_EQ(g.GameState().Hunger.CurrentValue, 10); }},
    {"EmptyHealth", "Empty health", nullptr, [](Gameplay& g) { EXPECT_EQ(g.GameState().Health.CurrentValue, 0); }},
    // A lowered maximum can leave the value above it; emptying still reaches 0.
    {"EmptyHealthOverALoweredMaximum", "Empty health", [](Gameplay& g) { g.GameState().Health.SetMaxValue(40); },
     [](Gameplay& g) { EXPECT_EQ(g.GameState().Health.CurrentValue, 0); }},
    {"EmptyEnergy", "Empty energy", nullptr, [](Gameplay& g) { EXPECT_EQ(g.GameState().Energy.CurrentValue, 0); }},
    {"EmptyHungerOverALoweredMaximum", "Empty hunger", [](Gameplay& g) { g.GameState().Hunger.SetMaxValue(10); },
     [](Gameplay& g) { EXPECT_EQ(g.GameState().Hunger.CurrentValue, 0); }},
};

// Gives each table entry its own freshly started game, so no case sees what another one did.
class DebugActionTest : public DebugPanelTest, public ::testing::WithParamInterface<ActionCase> {};

TEST_P(DebugActionTest, DoesWhatItsTextSays) {
    OpenPanel();
    // Runs after the panel is open, so the action meets a state that changed behind the panel's
    // back.
    if (GetParam().before) {
        GetParam().before(*gameplay);
    }
    Press(GetParam().label);
    // No frame runs between press and check, so an action must have its full effect within the
    // press.
    GetParam().check(*gameplay);
}

INSTANTIATE_TEST_SUITE_P(Actions, DebugActionTest, ::testing::ValuesIn(ActionCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Every action, pressed again and again from any state the game can be in, keeps the record in range.
struct StartingState {
    const char* name;
    // Called without a check for null, which is why the fresh state supplies a function that does
    // nothing.
    std::function<void(Gameplay&)> apply;
};

const StartingState StartingStates[] = {
    {"Fresh", [](Gameplay&) {}},
    {"InDebt", [](Gameplay& g) { g.GameState().Money = BigRational("-40"); }},
    {"PastTheLastLevel",
     [](Gameplay& g) {
         // Lies beyond the last level that can be left, where the required experience is no longer
         // positive.
         g.GameState().Level = 99;
         g.GameState().Experience = 7;
     }},
    {"LoweredHealthMaximum", [](Gameplay& g) { g.GameState().Health.SetMaxValue(5); }},
};

class DebugRangeTest : public DebugPanelTest, public ::testing::WithParamInterface<StartingState> {};

TEST_P(DebugRangeTest, NoActionPushesAValueOutOfRange) {
    OpenPanel();
    GetParam().apply(*gameplay);
    // The floor is the starting balance if that is a debt, otherwise zero. Starting at -40, the
    // balance may stay there but not sink lower.
    const BigRational lowestMoney = BigRational::Min(State().Money, BigRational(0));
    // Levels may only rise: from 99 the floor is 99, and in a fresh game it's 1.
    const int lowestLevel = std::max(1, State().Level);
    // State carries over from one action to the next. The list ends by emptying the three vitals,
    // so the second and third rounds begin with a dead character.
    for (int round = 0; round < 3; ++round) {
        // Walks the panel's own list while pressing its buttons, so this relies on no action
        // rebuilding that list.
        for (const auto& action : Panel().DebugActions()) {
            SCOPED_TRACE(action.buttonText);
            const auto vitals = {&State().Health, &State().Energy, &State().Hunger};
            // Taken anew before each press, because the allowed upper limit depends on where the
            // vital stood just then.
            std::vector<int> before;
            for (const auto* vital : vitals) {
                before.push_back(vital->CurrentValue);
            }
            // Gaps are pressed too: their empty text finds the first gap each time.
            Press(action.buttonText);
            EXPECT_GE(State().Money, lowestMoney);
            EXPECT_GE(State().Level, lowestLevel);
            EXPECT_GE(State().Experience, 0);
            std::size_t i = 0;
            for (const auto* vital : vitals) {
                // No action raises a vital past its maximum (a lowered maximum may have left it there).
                EXPECT_GE(vital->CurrentValue, 0);
                // For a vital at 60 whose maximum was lowered to 5, the limit is 60, so staying or
                // falling passes and 61 fails. The index advances here and keeps the snapshot in
                // step with the vitals.
                EXPECT_LE(vital->CurrentValue, std::max(vital->MaxValue, before[i++]));
            }
            EXPECT_GE(State().LifeGems.Value(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(States, DebugRangeTest, ::testing::ValuesIn(StartingStates),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(DebugPanelTest, EmptyHealthKillsTheCharacterAndOpensTheDeathPopup) {
    OpenPanel();
    int deaths = 0;
    gameplay->OnDeath.Subscribe([&](const DeathData&) { ++deaths; });
    Press("Empty health");
    // Exactly one death, although emptying health could report it both from the value change and
    // from the action.
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(State().Health.CurrentValue, 0);
    EXPECT_EQ(parts.mainUI->deathPopup->IsOpen(), true);
}

TEST_F(DebugPanelTest, LevelUpRaisesTheLevelUpPopup) {
    OpenPanel();
    int raised = 0;
    gameplay->OnLevelUp.Subscribe([&](int level) {
        ++raised;
        // Runs inside the event, which has to carry the level just reached and not the one left
        // behind.
        EXPECT_EQ(level, 2);
    });
    Press("Level up");
    EXPECT_EQ(raised, 1);
}

TEST_F(DebugPanelTest, IncreaseRaisesOneStatByOneWithoutTheIncreaseEvent) {
    OpenPanel();
    int increaseEvents = 0;
    // The buttons change the value without announcing it as a regular increase, so a listener must
    // hear nothing even after all the stats have been raised.
    gameplay->OnStatIncrease.Subscribe([&](const CharacterStat*, int) { ++increaseEvents; });
    const int healthMax = State().Health.MaxValue;
    for (const CharacterStat* stat : gameplay->AllStats()) {
        SCOPED_TRACE(stat->Name);
        // Every stat is recorded before each press, so the check below catches a button that
        // raises the wrong stat as well as one that raises none.
        std::vector<int> before;
        for (const CharacterStat* other : gameplay->AllStats()) {
            before.push_back(gameplay->GetStatValue(other)->Value);
        }
        Press("Increase " + stat->Name);
        std::size_t i = 0;
        for (const CharacterStat* other : gameplay->AllStats()) {
            EXPECT_EQ(gameplay->GetStatValue(other)->Value, before[i++] + (other == stat ? 1 : 0));
        }
    }
    EXPECT_EQ(increaseEvents, 0);
    // Vitality 1 raises the health maximum through the value table.
    EXPECT_EQ(State().Health.MaxValue, tables.vitality[1].MaxHealth);
    // The equality above would also hold if that row merely repeated the starting maximum, so a
    // real rise is required as well.
    EXPECT_GT(State().Health.MaxValue, healthMax);
}

TEST_F(DebugPanelTest, RestartAndGoToNextBothRenewTheDailyTasks) {
    OpenPanel();
    for (const char* label : {"Restart daily tasks", "Go to next"}) {
        SCOPED_TRACE(label);
        const Engine::DateTime reset = State().TasksResetTime;
        // A copy, not a reference: renewing replaces the state's list, and the old entries are
        // needed for the comparison.
        const auto oldTasks = State().Tasks;
        // Gives one old task progress that a renewal must not carry over.
        oldTasks.front()->ForceComplete();
        Press(label);
        // No frame runs between the two readings, so an unchanged reset time is accepted and only
        // a step back fails.
        EXPECT_GE(State().TasksResetTime, reset);
        ASSERT_EQ(State().Tasks.size(), oldTasks.size());
        for (std::size_t i = 0; i < oldTasks.size(); ++i) {
            EXPECT_NE(State().Tasks[i], oldTasks[i]); // new tasks, fresh progress
            // The tasks were completed at most, never claimed, so each category offers the same
            // template again.
            EXPECT_EQ(State().Tasks[i]->Description(), oldTasks[i]->Description());
            EXPECT_FALSE(State().Tasks[i]->Completed());
        }
    }
}

TEST_F(DebugPanelTest, ABlankRowDoesNothing) {
    OpenPanel();
    std::size_t blank = 0;
    // Finds the first gap. With no gap in the list, the bounds check would throw and end the
    // search.
    while (!Panel().DebugActions().at(blank).buttonText.empty()) {
        ++blank;
    }
    // The whole read-out serves as a snapshot of level, money, vitals and stats.
    const std::string before = Panel().CurrentValuesText();
    Engine::Button& row = *Panel().debugButtonsPool.Instances().at(blank);
    int clicks = 0;
    // Added by the test itself, so that a press reaching the button's listeners would be noticed
    // even though the gap has no action.
    row.AddListener([&] { ++clicks; });
    row.Press();
    driver.RunFrame();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Panel().CurrentValuesText(), before);
}

TEST_F(DebugPanelTest, LevelUpAtTheHighestLevelKeepsTheExperience) {
    OpenPanel();
    State().Level = 99;
    State().Experience = 7;
    // The case rests on there being no further level. Filling up to the requirement, as at lower
    // levels, would then take experience away: with a requirement of 0 and 7 in hand, the
    // difference is -7.
    ASSERT_LE(RequiredExperience(), 0);
    Press("Level up");
    EXPECT_EQ(State().Level, 99);
    EXPECT_EQ(State().Experience, 7);
}

TEST_F(DebugPanelTest, RestartWithoutAGameManagerReportsItAndKeepsTheScene) {
    OpenPanel();
    // Begins after the panel has opened, so the error must come from the restart itself.
    Engine::LogCapture log;
    EXPECT_TRUE(Tap("DebugPanel/RestartSave"));
    // Two frames leave room for a scene rebuild that is carried out later than the tap.
    driver.RunFrames(2);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no game manager"));
    // Compares addresses: a rebuilt scene would have put another panel object here.
    EXPECT_EQ(&Panel(), parts.mainUI->debugUI.Get()); // not rebuilt
    EXPECT_EQ(Panel().IsOpen(), true);
}

// --- the developer objects under the debug marker ---

class DebugToolsTest : public Testing::InterfaceSceneTest {
protected:
    Engine::SceneObject& Tools() { return Get("DebugTools"); }
    std::string Text(const std::string& path) { return Get(path).GetComponent<Engine::RichTextLabel>()->GetText(); }
    // Switches the developer objects on, as a debug build of the scene would.
    void ShowTools() {
        // Activation alone isn't enough for the tests; the frame lets the newly active components
        // run before anything is read.
        Tools().SetActive(true);
        driver.RunFrame();
    }
};

TEST_F(DebugToolsTest, TheDebugMarkerHidesItsObjectAndWhatLiesBelow) {
    // The marker has hidden the objects after this first frame, before any game is started.
    driver.RunFrame();
    EXPECT_FALSE(Tools().IsActiveSelf());
    StartGame();
    Settle(1.0);
    // The exercise under the marker never ran: the bars show the game's vitals.
    const GameState& state = gameplay->GameState();
    EXPECT_EQ(parts.mainUI->topBar->healthBar->valueTextField->GetText(),
              std::to_string(state.Health.CurrentValue) + "/" + std::to_string(state.Health.MaxValue));
    // Makes the bar check meaningful: if the game's maximum equalled the exercise's, the same text
    // could have come from either.
    EXPECT_NE(state.Health.MaxValue, MainOverlayTest::BarsMaxValue);
}

TEST_F(DebugToolsTest, TheTopBarExerciseFollowsTheClock) {
    driver.RunFrame();
    ShowTools();
    MainOverlayTest& overlay = *Get("DebugTools/TopBarTest").GetComponent<MainOverlayTest>();
    MainOverlayTopBar& topBar = *parts.mainUI->topBar;
    // The exercise sets its own maximum as soon as it's switched on, without a game running.
    EXPECT_EQ(topBar.healthBar->MaxValue(), 10);
    EXPECT_EQ(topBar.energyBar->MaxValue(), 10);
    EXPECT_EQ(topBar.hungerBar->MaxValue(), 10);

    // Sets the exercise to a given time, so exact values can be checked. They fit bars running at
    // one, two and three times the seconds: 2.5, 5 and 7.5.
    overlay.Drive(2.5);
    EXPECT_EQ(topBar.healthBar->Value(), 2); // 2.5 rounds to even
    EXPECT_EQ(topBar.energyBar->Value(), 5);
    EXPECT_EQ(topBar.hungerBar->Value(), 8); // 7.5 rounds to even
    EXPECT_EQ(topBar.avatar->levelTextField->GetText(), "1");
    // Half the time splits into level and progress: 2.5 / 2 = 1.25 gives level 1 and a quarter of
    // the ring.
    EXPECT_FLOAT_EQ(topBar.avatar->progressImage->GetFillAmount(), 0.25f);
    // The expected text goes through the game's own formatter, so what is tested here is the
    // amount, ten times the seconds.
    EXPECT_EQ(topBar.moneyTextField->GetText(), Gameplay::GetMoneyString(BigRational(25), true, false, false, true));
    EXPECT_EQ(topBar.healthBar->valueTextField->GetText(), "2/10");

    overlay.Drive(19.9); // the bars wrap around at 10
    // 19.9, 39.8 and 59.7 leave 9.9, 9.8 and 9.7 after wrapping, and each rounds up to a full bar
    // of 10. Rounding therefore comes after the wrap.
    EXPECT_EQ(topBar.healthBar->Value(), 10);
    EXPECT_EQ(topBar.energyBar->Value(), 10);
    EXPECT_EQ(topBar.hungerBar->Value(), 10);
    // 19.9 / 2 = 9.95, and the level takes the whole part without rounding up.
    EXPECT_EQ(topBar.avatar->levelTextField->GetText(), "9");

    // Run by the game clock every frame.
    overlay.Drive(0.0);
    driver.RunSeconds(1.0);
    // Only movement is checked, because the clock also counts the frames run before this second.
    EXPECT_GT(topBar.healthBar->Value(), 0);
    EXPECT_NE(topBar.moneyTextField->GetText(), Gameplay::GetMoneyString(BigRational(0), true, false, false, true));
}

TEST_F(DebugToolsTest, TheFrameCounterHidesItselfAndShowsTheSmoothedRate) {
    EXPECT_EQ(Debugging::FPSCounter::FpsText(1.0f / 60.0f), "FPS: 60");
    EXPECT_EQ(Debugging::FPSCounter::FpsText(1.0f / 29.5f), "FPS: 30"); // halves to even
    EXPECT_EQ(Debugging::FPSCounter::FpsText(0.0f), "FPS: 0");          // no frame time yet
    // The rate would be about 1e30, far beyond an int, so the text stops at the largest 32-bit
    // value.
    EXPECT_EQ(Debugging::FPSCounter::FpsText(1e-30f), "FPS: 2147483647");

    // Set before the first frame, so no frame of another length enters the smoothed rate.
    driver.SetFrameSeconds(1.0 / 60.0);
    driver.RunFrame();
    ShowTools();
    Engine::SceneObject& counter = Get("DebugTools/FPSCounter");
    EXPECT_FALSE(counter.IsActiveSelf()); // it switched itself off before its first frame
    // Switching it on a second time must last: the counter hides itself once, not at every
    // activation.
    counter.SetActive(true);
    // Half a second of equal frames, after which the smoothed value has to match the true rate.
    driver.RunFrames(30);
    EXPECT_TRUE(counter.IsActiveSelf());
    EXPECT_EQ(Text("DebugTools/FPSCounter/Text"), "FPS: 60");
}

} // namespace
