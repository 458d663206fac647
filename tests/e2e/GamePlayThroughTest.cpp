/*
 * Drives the main loop of the game through its interface: consent, choosing a job, working up to a
 * level, and changing a setting, with restarts in between. Each test seeds a save before the first
 * frame and then acts through clicks and taps, reading the game's state and labels to judge the
 * result. The sessions of one test share the fixture's profile folder, and a session must be
 * destroyed before the next is launched over it. The haptics switch lives outside the sessions, so
 * the tests have to reset it themselves.
 */
#include "GameSession.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/haptics/Haptics.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/data/Job.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/ui/JobItem.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/LevelUpPopup.hpp"
#include "game/ui/LoadingScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/PrivacyPolicyPopup.hpp"
#include "game/ui/SettingsPopup.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Quelt::EndToEnd::GameSession;

// The first-play tutorial is not part of the game yet: a document with it finished, at level 3
// with the first job, rested and fed, and a few points short of level 4.
constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 3, "experience": 320, "current_job": "dishwasher",
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100}}})";

// GoogleTest builds a new fixture for each test, so no test sees the profile of another, while the
// launches within a test do share it.
class GamePlayThroughTest : public ::testing::Test {
protected:
    // Runs even when an assertion has ended the test early, so a switch left off cannot leak into
    // the next test of the same process.
    void TearDown() override { Engine::Haptics::SetEnabled(true); }

    // Leaves the consent unset, unlike a launch that should go straight to play; a test that does
    // not want the popup stores the consent itself.
    std::unique_ptr<GameSession> Launch() { return std::make_unique<GameSession>(profile.Path()); }

    Engine::TemporaryFolder profile;
};

TEST_F(GamePlayThroughTest, AFirstStartPlaysToALevelUpAndARestartRestoresTheProgress) {
    std::string money;
    int level = 0;
    std::string job;
    {
        auto game = Launch();
        auto& driver = game->Driver();
        driver.GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
        driver.RunFrames(2);
        auto& manager = driver.GetComponent<Quelt::GameManager>("GameManager");
        ASSERT_TRUE(manager.privacyPolicyPopup->IsOpen().value_or(false));
        ASSERT_TRUE(manager.loadingScreen->IsShown().value_or(false));
        game->Settle(); // the popup's entrance
        // Time has passed with the popup open, yet the rules must not have started before the
        // consent.
        EXPECT_FALSE(game->Rules().Started());
        ASSERT_TRUE(game->Click("Popups/PrivacyPolicyPopup/Panel/Accept"));
        const double accepted = driver.GetClock().Now();
        ASSERT_TRUE(driver.RunUntil([&] { return game->Rules().Started(); }, 120));
        // The clock moves in whole frames, so the start can be noticed a little late; one and a
        // half frames of tolerance covers that. With frames of 0.02 seconds the delay may be off
        // by 0.03.
        EXPECT_NEAR(driver.GetClock().Now() - accepted, Quelt::GameManager::StartDelaySeconds,
                    driver.GetFrameSeconds() * 1.5);
        ASSERT_TRUE(game->RunUntilPlaying());
        game->Settle(1.0);

        ASSERT_TRUE(game->Click("BottomBar/Panel/Work"));
        game->Settle();
        ASSERT_TRUE(game->Click("Screens/WorkTabs/JobsTab"));
        game->Settle();
        auto& jobs = *game->Hub().jobsScreen;
        ASSERT_EQ(jobs.IsOpened(), true);
        EXPECT_TRUE(game->SavePicture("jobs-list.png"));
        // The second row of the list, a job the seeded player does not hold yet.
        Quelt::JobItem& carrier = *jobs.JobItems().at(1);
        ASSERT_EQ(carrier.State(), Quelt::JobItemState::Unapplied);
        // Tapped through its object, because the rows of the list share a name and a path could
        // not tell them apart.
        ASSERT_TRUE(driver.GetInterface().TapObject(carrier.button->GetSceneObject()));
        game->Settle();
        const Quelt::Job* carrierJob = game->Rules().GetCurrentJob();
        ASSERT_NE(carrierJob, nullptr);
        EXPECT_EQ(carrierJob->ID, "newspaper_carrier");
        EXPECT_EQ(carrier.buttonTextField->GetText(), "Selected");

        ASSERT_TRUE(game->Click("Screens/WorkTabs/WorkTab"));
        game->Settle();
        EXPECT_TRUE(game->SavePicture("work-screen.png"));
        auto& levelUp = *game->Hub().levelUpPopup;
        // Three shifts are expected to be enough; the limit of ten only ends the loop if the popup
        // never opens. An empty answer from the popup counts as closed.
        for (int tap = 0; tap < 10 && !levelUp.IsOpen().value_or(false); ++tap) {
            ASSERT_TRUE(game->Click("Screens/WorkScreen/TapButton"));
            // Long enough for the work action to finish, since its button cannot be reached while
            // it runs and the next click would fail.
            game->Settle(2.0);
        }
        ASSERT_TRUE(levelUp.IsOpen().value_or(false));
        EXPECT_EQ(game->State().Level, 4);
        // Each shift takes 5 energy, so three of them bring 100 down to 85.
        EXPECT_EQ(game->State().Energy.CurrentValue, 85); // three shifts
        game->Settle();
        EXPECT_TRUE(game->SavePicture("level-up-popup.png"));
        ASSERT_TRUE(game->Click("Popups/LevelUpPopup/Panel/Close"));
        game->Settle();

        money = game->Label("TopBar/Panel/Money/Amount");
        // Three newspaper rounds' pay.
        EXPECT_EQ(money, "$15");
        level = game->State().Level;
        // The id is copied as text because the job object belongs to this session and cannot be
        // compared with one of the next.
        job = carrierJob->ID;
    }
    // The quit (the end of the session) saved the progress.
    auto game = Launch();
    // Nobody accepts the popup in this session, so reaching play already shows that the consent
    // was stored as well.
    ASSERT_TRUE(game->RunUntilPlaying());
    EXPECT_FALSE(
        game->Driver().GetComponent<Quelt::GameManager>("GameManager").privacyPolicyPopup->IsOpen().value_or(false));
    game->Settle();
    EXPECT_EQ(game->Label("TopBar/Panel/Money/Amount"), money);
    EXPECT_EQ(game->State().Level, level);
    ASSERT_NE(game->Rules().GetCurrentJob(), nullptr);
    EXPECT_EQ(game->Rules().GetCurrentJob()->ID, job);
}

TEST_F(GamePlayThroughTest, TheSettingsHapticsSwitchSurvivesARestart) {
    {
        auto game = Launch();
        game->Driver().GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
        game->Driver().GetPreferences().SetInt(Quelt::GameManager::PrivacyPolicyPrefsKey, 1);
        ASSERT_TRUE(game->RunUntilPlaying());
        game->Settle(1.0);
        ASSERT_TRUE(game->Click("TopBar/Panel/Settings"));
        game->Settle();
        auto& toggle = *game->Hub().settingsPopup->hapticsToggle;
        ASSERT_TRUE(toggle.GetIsOn());
        EXPECT_TRUE(game->SavePicture("settings-popup.png"));
        ASSERT_TRUE(game->Click("Popups/SettingsPopup/Panel/Haptics/Toggle"));
        EXPECT_FALSE(toggle.GetIsOn());
        // The toggle must act at once, not only when the popup closes or the game is saved.
        EXPECT_FALSE(Engine::Haptics::Enabled());
    }
    // The switch is class-wide: put it back so that only the save can turn it off again.
    Engine::Haptics::SetEnabled(true);
    auto game = Launch();
    ASSERT_TRUE(game->RunUntilPlaying());
    game->Settle(1.0);
    // Checked before the settings are opened, so it is the start of the game that applied the
    // saved value and not the popup.
    EXPECT_FALSE(Engine::Haptics::Enabled());
    ASSERT_TRUE(game->Click("TopBar/Panel/Settings"));
    game->Settle();
    EXPECT_FALSE(game->Hub().settingsPopup->hapticsToggle->GetIsOn());
}

TEST_F(GamePlayThroughTest, ATapWhileTheWorkActionRunsDoesNotRestartIt) {
    auto game = Launch();
    game->Driver().GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
    game->Driver().GetPreferences().SetInt(Quelt::GameManager::PrivacyPolicyPrefsKey, 1);
    ASSERT_TRUE(game->RunUntilPlaying());
    game->Settle(1.0);
    ASSERT_TRUE(game->Click("BottomBar/Panel/Work"));
    game->Settle();
    // Taken before the first tap, so the later comparison shows that the action really ran to its
    // effect.
    const int energy = game->State().Energy.CurrentValue;
    ASSERT_TRUE(game->Click("Screens/WorkScreen/TapButton"));
    // Stops in the middle of the action; the further second below is enough for it to end and
    // uncover the button.
    game->Settle(0.7);
    // The running action covers its button, so the second tap reaches nothing.
    EXPECT_FALSE(game->Click("Screens/WorkScreen/TapButton"));
    game->Settle(1.0);
    EXPECT_LT(game->State().Energy.CurrentValue, energy);
    EXPECT_TRUE(game->Click("Screens/WorkScreen/TapButton"));
}

} // namespace
