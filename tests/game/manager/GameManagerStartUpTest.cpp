/*
 * Boots the complete game scene frame by frame and checks the order in which start-up lets the
 * player in. The first frame applies settings and shows the loading screen; the second either
 * opens the consent popup or, when consent is already stored as 1, begins the start delay. Once
 * the delay has run, play starts, and one frame later the loading screen goes and a SavingHandler
 * appears. The remaining tests break that path on purpose: an erase with a reload, a popup closed
 * without an answer, and a missing save system.
 */
#include "engine/haptics/Haptics.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/time/Time.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/manager/SavingHandler.hpp"
#include "game/scene/GameScene.hpp"
#include "game/ui/LoadingScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/PrivacyPolicyPopup.hpp"

#include <gtest/gtest.h>

namespace {

using Quelt::GameManager;

constexpr const char* AcceptPath = "Interface/Popups/PrivacyPolicyPopup/Panel/Accept";

// The whole game in the headless application, with no frame run yet.
class GameManagerStartUpTest : public ::testing::Test {
protected:
    // Components are looked up by object name on each call rather than kept, so these helpers
    // still find the right ones after a scene reload has rebuilt the objects.
    GameManager& Manager() { return driver.GetComponent<GameManager>("GameManager"); }
    Quelt::Gameplay& Rules() { return driver.GetComponent<Quelt::Gameplay>("GameManager"); }
    Quelt::LoadingScreen& Loading() { return *Manager().loadingScreen; }
    Quelt::PrivacyPolicyPopup& Consent() { return *Manager().privacyPolicyPopup; }
    // An empty optional counts as not shown, so a false result does not tell a hidden screen from
    // one without a value.
    bool LoadingShown() { return Loading().IsShown().value_or(false); }
    bool ConsentOpen() { return Consent().IsOpen().value_or(false); }
    double Now() { return driver.GetClock().Now(); }
    Quelt::MainUI& Hub() { return driver.GetComponent<Quelt::MainUI>("Interface"); }
    bool HasSavingHandler() { return driver.FindComponent<Quelt::SavingHandler>("GameManager") != nullptr; }

    // Runs frames until play has started; returns the real time of that frame.
    double RunUntilPlayStarts() {
        // EXPECT and not ASSERT, because the fatal macros cannot be used in a function that
        // returns a value; if play never starts the caller still gets a time, and the test is
        // already marked as failed.
        EXPECT_TRUE(driver.RunUntil([this] { return Rules().Started(); }, 120));
        return Now();
    }

    Engine::HeadlessDriver driver{Engine::HeadlessDriverOptions{}, Quelt::GameScene::Build};
};

TEST_F(GameManagerStartUpTest, TheFirstFrameAppliesTheSettingsAndShowsTheLoadingScreen) {
    // Both settings are first moved away from the values expected below, so the checks pass only
    // if the frame really applies them.
    Engine::Haptics::SetFallbackPreset(Engine::HapticPreset::HeavyImpact);
    Engine::Time::SetTargetFrameRate(60);
    driver.RunFrame();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
    EXPECT_EQ(Engine::Haptics::FallbackPreset(), Engine::HapticPreset::Selection);
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(ConsentOpen());
    EXPECT_FALSE(Rules().Started());
    // The interface has no rules object until play starts, so nothing may rely on the hub's
    // gameplay during loading.
    EXPECT_EQ(Hub().GetGameplay(), nullptr);
}

TEST_F(GameManagerStartUpTest, OnTheFirstLaunchPlayWaitsForTheConsent) {
    driver.RunFrame();
    EXPECT_FALSE(ConsentOpen());
    driver.RunFrame();
    EXPECT_TRUE(ConsentOpen());
    EXPECT_TRUE(Manager().WaitingForPrivacyPolicy());

    // No time-out: the game stays behind the popup.
    driver.RunSeconds(3.0);
    EXPECT_FALSE(Rules().Started());
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(driver.GetPreferences().GetInt(GameManager::PrivacyPolicyPrefsKey, 0), 0);

    // The popup sits in front of the loading screen: the click reaches its button.
    ASSERT_TRUE(driver.Click(AcceptPath));
    const double accepted = Now();
    EXPECT_EQ(driver.GetPreferences().GetInt(GameManager::PrivacyPolicyPrefsKey, 0), 1);
    EXPECT_FALSE(Manager().WaitingForPrivacyPolicy());
    {
        // The answer is written with the next save, not flushed on the spot.
        ASSERT_TRUE(driver.GetPreferences().IsPersistent());
        // A second store opened on the same folder sees what has reached the disk, while the
        // game's own store already answers 1 from memory.
        const Engine::PreferenceStore onDisk(driver.GetPreferences().FilePath().parent_path());
        EXPECT_FALSE(onDisk.HasKey(GameManager::PrivacyPolicyPrefsKey));
    }

    const double started = RunUntilPlayStarts();
    // The click falls between frames, so the wait may overshoot the delay, but by less than two
    // frames.
    EXPECT_GE(started - accepted, GameManager::StartDelaySeconds);
    EXPECT_LT(started - accepted, GameManager::StartDelaySeconds + 2 * driver.GetFrameSeconds());
    EXPECT_TRUE(LoadingShown());
    // Play has started but the handler is not there yet: it comes with the frame that hides the
    // loading screen.
    EXPECT_FALSE(HasSavingHandler());

    driver.RunFrame();
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(HasSavingHandler());
}

TEST_F(GameManagerStartUpTest, ALaterLaunchStartsPlayAfterOneFrameAndTheDelay) {
    driver.GetPreferences().SetInt(GameManager::PrivacyPolicyPrefsKey, 1);
    driver.RunFrame();
    const double firstFrame = Now();
    const double started = RunUntilPlayStarts();
    // Starting play binds the interface to the rules object.
    EXPECT_EQ(Hub().GetGameplay(), &Rules());
    EXPECT_FALSE(ConsentOpen());
    // The second frame comes one step after the first; the delay runs from there.
    const double delay = started - (firstFrame + driver.GetFrameSeconds());
    // The small tolerance absorbs floating-point error from adding up frame times; the upper bound
    // allows one frame, since play can only start on a frame.
    EXPECT_GE(delay, GameManager::StartDelaySeconds - 1e-9);
    EXPECT_LT(delay, GameManager::StartDelaySeconds + driver.GetFrameSeconds() + 1e-9);
    driver.RunFrame();
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(HasSavingHandler());
}

TEST_F(GameManagerStartUpTest, AnEraseAndSceneReloadStartsAFreshGameWithoutAskingAgain) {
    driver.GetPreferences().SetInt(GameManager::PrivacyPolicyPrefsKey, 1);
    RunUntilPlayStarts();
    Rules().MarkTutorialFinished();
    Rules().GameState().SetLevel(6);
    Manager().SaveData();
    // Progress at level 6 is saved first so that the erase has something to remove; the level 1
    // expected after the reload then proves that the document is gone.
    Manager().ClearSaveData();
    driver.GetScene().Reload();
    // Three frames are enough to expose a wrong popup, which on a first launch opens in the
    // second.
    driver.RunFrames(3);
    EXPECT_FALSE(ConsentOpen());
    RunUntilPlayStarts();
    EXPECT_EQ(Rules().GameState().Level, 1);
    driver.RunFrame();
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(HasSavingHandler());
}

TEST_F(GameManagerStartUpTest, ClosingThePopupOtherwiseThanByAcceptingKeepsTheGameWaiting) {
    driver.RunFrames(2);
    ASSERT_TRUE(ConsentOpen());
    // Close alone stores no answer, so the key still reads 0 and the manager goes on waiting; only
    // the accept button lets play begin.
    Consent().Close();
    driver.RunSeconds(1.0);
    EXPECT_TRUE(Manager().WaitingForPrivacyPolicy());
    EXPECT_FALSE(Rules().Started());
    EXPECT_EQ(driver.GetPreferences().GetInt(GameManager::PrivacyPolicyPrefsKey, 0), 0);
}

TEST_F(GameManagerStartUpTest, AFaultInStartingPlayLeavesTheLoadingScreenUpAndNothingSaving) {
    driver.GetPreferences().SetInt(GameManager::PrivacyPolicyPrefsKey, 1);
    // The reference is removed before any frame runs, so the fault strikes when play is due to
    // start. It shows up as a logged exception, and the steps that follow a good start, hiding the
    // screen and adding the handler, do not happen.
    Manager().saveSystem = nullptr;
    driver.RunSeconds(1.0);
    EXPECT_FALSE(Rules().Started());
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(HasSavingHandler());
    EXPECT_TRUE(driver.GetLog().Contains(Engine::LogLevel::Exception, "start play"));
}

} // namespace
