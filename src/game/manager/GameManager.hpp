#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace Engine {
class PreferenceStore;
}

namespace Quelt {

class ApplicationSettings;
class Gameplay;
class LoadingScreen;
class PrivacyPolicyPopup;
class SheetsData;

namespace SaveSystem {
class GameSaveSystem;
}

// The scene's entry component. It owns none of the game's rules: it builds the run's configuration
// from the data asset and starts the rules object with a loader of the saved progress, and offers
// saving and erasing the progress on demand. Its start-up routine, begun before the scene's first
// frame, decides when play starts: after the loading screen is up and, on the very first launch,
// after the player has accepted the privacy policy.
class GameManager : public Engine::Component {
public:
    // Real seconds between the consent (or the loading screen) and the start of play, so the
    // loading screen is seen before the interface is built behind it.
    static constexpr double StartDelaySeconds = 0.25;

    // Preference key (an integer) of the player's privacy-policy consent.
    static constexpr const char* PrivacyPolicyPrefsKey = "quelt_privacy_policy_accepted";
    // Day counts of the task-definition table.
    static constexpr int YearDays = 365;
    static constexpr int MonthDays = 30;
    static constexpr int WeekDays = 7;

    // Set by the scene; no code writes them.
    const ApplicationSettings* applicationSettings = nullptr;
    Engine::Ref<SaveSystem::GameSaveSystem> saveSystem;
    Engine::Ref<Gameplay> gameplay;
    const SheetsData* sheetsData = nullptr;
    Engine::Ref<LoadingScreen> loadingScreen;
    Engine::Ref<PrivacyPolicyPopup> privacyPolicyPopup;
    // The application's preference store, which holds the consent.
    Engine::PreferenceStore* preferences = nullptr;

    // Builds the configuration (with its task table) and starts the rules object, which loads the
    // saved progress through the save system. Failures reach the caller: the start stops there.
    void StartGameplay();
    // Saves the progress once the rules object is set.
    void SaveData();
    // Deletes the stored progress (the debug panel then reloads the scene, which starts afresh).
    void ClearSaveData();
    // Developer check of every task kind's saved record: replaces the offer by one new task of
    // every template, saves the progress and loads it straight back into the same record.
    void DebugTestTasks();

    // Whether the start-up routine is held by the consent popup.
    bool WaitingForPrivacyPolicy() const { return waitForPrivacyPolicy; }

protected:
    void OnBeforeFirstFrame() override;

private:
    Engine::Routine StartUp();
    // Opens the consent popup unless the consent was given on an earlier launch.
    void AskForConsentIfNeeded();

    bool waitForPrivacyPolicy = false;
};

} // namespace Quelt
