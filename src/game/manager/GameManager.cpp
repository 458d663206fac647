/*
 * Brings the game from the first frame to a running state and offers the entry points for saving
 * and clearing progress. A start-up routine shows the loading screen, waits for the privacy
 * consent if it is still needed, builds the configuration, and starts the rules with a loader that
 * fills their state from the save. Automatic saving is attached only after that, so the order
 * protects stored progress from being overwritten by a state that was not loaded. The consent step
 * and the routine communicate through one waiting flag.
 */
#include "game/manager/GameManager.hpp"

#include "engine/haptics/Haptics.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/routine/RoutineWaits.hpp"
#include "engine/time/Time.hpp"
#include "game/config/ApplicationSettings.hpp"
#include "game/config/GameConfiguration.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/SavingHandler.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/tasks/GameplayTasks.hpp"
#include "game/tasks/TaskDefinitionsBuilder.hpp"
#include "game/ui/LoadingScreen.hpp"
#include "game/ui/PrivacyPolicyPopup.hpp"

#include <memory>
#include <stdexcept>

namespace Quelt {

void GameManager::OnBeforeFirstFrame() {
    StartRoutine(StartUp());
}

Engine::Routine GameManager::StartUp() {
    const ApplicationSettings defaults;
    Engine::Time::SetTargetFrameRate(
        (applicationSettings != nullptr ? *applicationSettings : defaults).TargetFramerate());
    Engine::Haptics::SetFallbackPreset(Engine::HapticPreset::Selection);
    if (loadingScreen) {
        loadingScreen->Show();
    }
    // Gives the loading screen a frame to appear before the remaining start-up work.
    co_await Engine::WaitFrame();

    AskForConsentIfNeeded();
    // Passes at once when no consent is needed; otherwise the popup's callback clears the flag.
    co_await Engine::WaitWhile([this] { return waitForPrivacyPolicy; });
    co_await Engine::WaitRealSeconds(StartDelaySeconds);

    // A fault here ends the routine: the loading screen stays up and nothing saves over the
    // progress that could not be loaded.
    StartGameplay();
    co_await Engine::WaitFrame();

    if (loadingScreen) {
        loadingScreen->Hide();
    }
    // Checked again because frames have passed since the start of the routine.
    if (saveSystem && gameplay) {
        GetSceneObject().AddComponent<SavingHandler>().Setup(*saveSystem, *gameplay);
    }
}

void GameManager::AskForConsentIfNeeded() {
    waitForPrivacyPolicy = false;
    if (preferences == nullptr) {
        // Without a store the consent can be neither read nor kept: holding the game behind a
        // popup that can never be answered for good would only block play.
        Engine::Log::Error("The game manager has no preference store: the privacy consent is not asked for");
        return;
    }
    if (preferences->GetInt(PrivacyPolicyPrefsKey, 0) != 0) {
        return;
    }
    if (!privacyPolicyPopup) {
        Engine::Log::Error("The game manager has no privacy popup: the privacy consent is not asked for");
        return;
    }
    // Set before the popup opens, so an answer given during Open is not overwritten and the
    // routine cannot wait forever.
    waitForPrivacyPolicy = true;
    // The callback may run after this manager is gone, so it holds a reference it can test instead
    // of a bare pointer.
    const Engine::Ref<GameManager> self = this;
    privacyPolicyPopup->Open([self] {
        if (self && self->preferences != nullptr) {
            self->preferences->SetInt(PrivacyPolicyPrefsKey, 1);
            self->waitForPrivacyPolicy = false;
        }
    });
}

void GameManager::StartGameplay() {
    if (sheetsData == nullptr || !gameplay || !saveSystem) {
        throw std::logic_error("The game manager needs its data asset, rules object and save system to start play");
    }
    std::shared_ptr<GameConfiguration> configuration = sheetsData->BuildGameConfiguration();
    // The tasks refer to both the configuration and the rules, and they must be in place before
    // play starts.
    configuration->SetTasks(TaskDefinitionsBuilder::GetTasksDefinitions(sheetsData->Tasks, *configuration, *gameplay));

    const Engine::Ref<SaveSystem::GameSaveSystem> saves = saveSystem;
    // Capturing the shared pointer keeps the configuration alive for as long as the loader exists.
    const Gameplay::LoadGameStateData loader = [saves, configuration](GameState& state, bool& loadedExistingSave) {
        if (!saves) {
            throw std::logic_error("The save system is gone: the progress cannot be loaded");
        }
        saves->LoadInto(state, *configuration, loadedExistingSave, false);
    };
    gameplay->StartGameplay(configuration, loader);
}

void GameManager::SaveData() {
    // Before the game has started there is no loaded progress, and saving then could replace a
    // good save.
    if (gameplay && saveSystem && gameplay->Started()) {
        saveSystem->Save(gameplay->GameState());
    }
}

void GameManager::ClearSaveData() {
    // Only the save system is told to clear. The running game keeps its state, so a later SaveData
    // writes that progress again.
    if (saveSystem) {
        saveSystem->Clear();
    }
}

void GameManager::DebugTestTasks() {
    if (!gameplay || !saveSystem || !gameplay->Started()) {
        Engine::Log::Error("DebugTestTasks needs a started game and its save system");
        return;
    }
    Gameplay& rules = *gameplay;
    SaveSystem::GameSaveSystem& saves = *saveSystem;
    // The callback writes the state and reads it back into the same object, so the task test also
    // exercises a full save and load.
    GameplayTasks::DebugTestTasks(rules, [&rules, &saves](GameState& state) {
        try {
            saves.Save(state);
        } catch (const std::exception& error) {
            // Reading back a document that was not written would return older progress.
            Engine::Log::Exception(error, "DebugTestTasks");
            return;
        }
        bool loadedExistingSave = false;
        saves.LoadInto(state, rules.GameConfiguration(), loadedExistingSave, false);
    });
}

} // namespace Quelt
