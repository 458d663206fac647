/*
 * Checks when the saving handler writes the game: at each interval of game time and on application
 * pause, focus and quit. The store, the save system and a gameplay object come from the
 * GameSaveTest base, and Setup hands the last two to the handler. Each test provokes a moment for
 * saving and then asks whether the save key has appeared in the store.
 */
#include "game/manager/SavingHandler.hpp"

#include "../save_system/GameSaveFixture.hpp"
#include "engine/time/Time.hpp"

namespace SaveSystemTests {
namespace {

using Quelt::SavingHandler;

class SavingHandlerTest : public GameSaveTest {
protected:
    // A step of 0.25 is exact in binary, so 120 frames add up to exactly 30 seconds with no drift.
    SavingHandlerTest() {
        // Steps that add up exactly, so the interval's edge is met to the frame.
        driver.SetFrameSeconds(0.25);
        driver.RunFrame();
        handler = &driver.GetScene().CreateObject("Saving").AddComponent<SavingHandler>();
        driver.RunFrame();
    }

    // Reading the answer also deletes the key, so each call reports only saves made since the
    // previous one; calling it twice in a row loses the first result.
    bool SavedSinceLastCheck() {
        const bool saved = store.HasKey(Quelt::SaveSystem::GameSaveSystem::PrefsKey);
        store.DeleteKey(Quelt::SaveSystem::GameSaveSystem::PrefsKey);
        return saved;
    }

    SavingHandler* handler = nullptr;
};

TEST_F(SavingHandlerTest, SavesEveryThirtySecondsOfGameTimeAfterSetup) {
    EXPECT_FLOAT_EQ(handler->AutoSaveIntreval(), 30.0f);
    handler->Setup(*saveSystem, *gameplay);
    const double start = Engine::Time::GameTimeAsDouble();

    for (int interval = 1; interval <= 2; ++interval) {
        // Stops one frame short of the edge, at 29.75 seconds for the first interval and 59.75 for
        // the second. Nothing may be saved by then, and the single frame that follows must save.
        while (Engine::Time::GameTimeAsDouble() - start < 30.0 * interval - 0.25) {
            driver.RunFrame();
        }
        EXPECT_FALSE(SavedSinceLastCheck()) << "at " << Engine::Time::GameTimeAsDouble() - start;
        driver.RunFrame();
        EXPECT_TRUE(SavedSinceLastCheck()) << "at " << Engine::Time::GameTimeAsDouble() - start;
    }
}

TEST_F(SavingHandlerTest, ApplicationNotificationsSaveOnceTheGameHasStarted) {
    handler->Setup(*saveSystem, *gameplay);
    const std::function<void()> notifications[] = {
        [this] { driver.GetRuntime().SendApplicationPause(true); },
        [this] { driver.GetRuntime().SendApplicationPause(false); },
        [this] { driver.GetRuntime().SendApplicationFocus(false); },
        [this] { driver.GetRuntime().SendApplicationFocus(true); },
        [this] { driver.GetRuntime().SendApplicationQuit(); },
    };
    for (const auto& notify : notifications) {
        notify();
        EXPECT_TRUE(SavedSinceLastCheck());
    }
}

TEST_F(SavingHandlerTest, NothingIsSavedBeforeTheRulesObjectHasStarted) {
    auto& idle = driver.GetScene().CreateObject("IdleRules").AddComponent<Quelt::Gameplay>();
    // This pause arrives before Setup, when the handler has been given nothing to save; it must
    // pass without a write.
    driver.GetRuntime().SendApplicationPause(true);
    handler->Setup(*saveSystem, idle);
    driver.GetRuntime().SendApplicationPause(true);
    driver.GetRuntime().SendApplicationQuit();
    // 130 frames of 0.25 make 32.5 seconds, enough to cross the 30-second interval once.
    for (int i = 0; i < 130; ++i) {
        driver.RunFrame();
    }
    EXPECT_FALSE(SavedSinceLastCheck());
}

} // namespace
} // namespace SaveSystemTests
