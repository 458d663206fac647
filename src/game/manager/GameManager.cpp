#include "game/manager/GameManager.hpp"

#include "game/config/GameConfiguration.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/tasks/TaskDefinitionsBuilder.hpp"

#include <memory>
#include <stdexcept>

namespace Quelt {

void GameManager::StartGameplay() {
    if (sheetsData == nullptr || !gameplay || !saveSystem) {
        throw std::logic_error("The game manager needs its data asset, rules object and save system to start play");
    }
    std::shared_ptr<GameConfiguration> configuration = sheetsData->BuildGameConfiguration();
    configuration->SetTasks(TaskDefinitionsBuilder::GetTasksDefinitions(sheetsData->Tasks, *configuration, *gameplay));

    const Engine::Ref<SaveSystem::GameSaveSystem> saves = saveSystem;
    const Gameplay::LoadGameStateData loader = [saves, configuration](GameState& state, bool& loadedExistingSave) {
        if (!saves) {
            throw std::logic_error("The save system is gone: the progress cannot be loaded");
        }
        saves->LoadInto(state, *configuration, loadedExistingSave, false);
    };
    gameplay->StartGameplay(configuration, loader);
}

void GameManager::SaveData() {
    if (gameplay && saveSystem && gameplay->Started()) {
        saveSystem->Save(gameplay->GameState());
    }
}

void GameManager::ClearSaveData() {
    if (saveSystem) {
        saveSystem->Clear();
    }
}

} // namespace Quelt
