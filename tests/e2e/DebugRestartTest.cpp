#include "GameSession.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/ui/DebugUI.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/SettingsPopup.hpp"

#include <gtest/gtest.h>
#include <string>

namespace {

using Quelt::EndToEnd::GameSession;

// Progress well past a fresh start, with the tutorial done so a plain restart would keep it.
constexpr const char* ProgressSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 4, "experience": 120, "money": {"unscaledValueStr": "987654", "scale": 0}, "life_gems": 55,
    "current_job": "dishwasher"}})";

// How the restart button is pressed: a real click inside a frame, or a tap between two frames
// right before the application loses focus (which saves everything that saves on focus).
enum class Press { ClickInFrame, TapThenFocusLoss };

class DebugRestartTest : public ::testing::TestWithParam<Press> {
protected:
    Engine::TemporaryFolder profile;
};

TEST_P(DebugRestartTest, EraseAndRestartBeginsAFreshGameWithNothingOfTheOld) {
    GameSession game(profile.Path());
    auto& driver = game.Driver();
    driver.GetPreferences().SetInt(Quelt::GameManager::PrivacyPolicyPrefsKey, 1);
    driver.GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, ProgressSave);
    ASSERT_TRUE(game.RunUntilPlaying());
    game.Settle(1.0);
    ASSERT_EQ(game.State().Level, 4);
    const Engine::Ref<Quelt::Gameplay> oldRules = &game.Rules();

    // The hidden entry: settings, hold the title for five seconds, then the debug button.
    ASSERT_TRUE(game.Click("TopBar/Panel/Settings"));
    game.Settle();
    auto& pointer = driver.GetInterface().GetDispatcher();
    const auto corners = driver.Get("Interface/Popups/SettingsPopup/Panel/Title")
                             .GetComponent<Engine::InterfaceRect>()
                             ->GetWorldCorners();
    const Engine::Vector2 title = (corners[0] + corners[2]) * 0.5f;
    pointer.Press(driver.GetScene(), title);
    driver.RunSeconds(5.1);
    pointer.Release(driver.GetScene(), title);
    ASSERT_TRUE(game.Click("Popups/SettingsPopup/Panel/Debug"));
    game.Settle();
    ASSERT_EQ(game.Hub().debugUI->IsOpen(), true);

    driver.GetLog().Clear();
    if (GetParam() == Press::ClickInFrame) {
        ASSERT_TRUE(game.Click("DebugPanel/RestartSave"));
    } else {
        driver.Tap("Interface/DebugPanel/RestartSave");
        driver.GetScene().BroadcastApplicationFocus(false);
        driver.RunFrame();
    }
    EXPECT_FALSE(oldRules); // the old scene is gone
    EXPECT_FALSE(driver.GetPreferences().HasKey(Quelt::SaveSystem::GameSaveSystem::PrefsKey));

    ASSERT_TRUE(game.RunUntilPlaying());
    game.Settle(1.0);
    const Quelt::GameState& state = game.State();
    EXPECT_EQ(state.Level, 1);
    EXPECT_EQ(state.Experience, 0);
    EXPECT_EQ(state.Money, Quelt::BigRational(0));
    EXPECT_EQ(state.LifeGems.Value(), 0);
    EXPECT_FALSE(state.CoreTutorialFinished.Value());
    EXPECT_EQ(game.Hub().debugUI->IsOpen(), false);
    EXPECT_EQ(driver.GetLog().Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(driver.GetLog().Count(Engine::LogLevel::Exception), 0u);

    // What the new game saves holds nothing of the old progress.
    driver.GetScene().BroadcastApplicationFocus(true);
    const std::string saved = driver.GetPreferences().GetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, "");
    EXPECT_EQ(saved.find("987654"), std::string::npos);
    EXPECT_NE(saved.find("\"level\": 1"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Presses, DebugRestartTest, ::testing::Values(Press::ClickInFrame, Press::TapThenFocusLoss),
                         [](const auto& test) {
                             return std::string(test.param == Press::ClickInFrame ? "ClickInFrame"
                                                                                  : "TapThenFocusLoss");
                         });

} // namespace
