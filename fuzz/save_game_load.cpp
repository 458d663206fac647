// Loads arbitrary bytes as the stored save document into a fresh progress record on the shipped game
// data, then saves that record: neither may crash, and the loaded record must write a document that
// loads again.
#include "engine/files/TemporaryFolder.hpp"
#include "engine/json/JsonValue.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/tasks/TaskDefinitionsBuilder.hpp"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using Quelt::SaveSystem::GameSaveSystem;

struct Game {
    Game() {
        Engine::Log::SetSink([](const Engine::LogEntry&) {});
        configuration = sheets.BuildGameConfiguration();
        gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Quelt::Gameplay>();
        configuration->SetTasks(
            Quelt::TaskDefinitionsBuilder::GetTasksDefinitions(sheets.Tasks, *configuration, *gameplay));
        gameplay->StartGameplay(configuration);
    }

    std::unique_ptr<Quelt::GameState> FreshRecord() const {
        const auto stats = configuration->AllCharacterStats();
        return std::make_unique<Quelt::GameState>(stats[0], stats[1], stats[2], stats[3], stats[4]);
    }

    Quelt::SheetsData sheets = Quelt::SheetsData::LoadShipped();
    Engine::TemporaryFolder folder;
    Engine::PreferenceStore store{folder.Path()};
    Engine::HeadlessDriver driver;
    std::shared_ptr<Quelt::GameConfiguration> configuration;
    Quelt::Gameplay* gameplay = nullptr;
};

void Check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Game game;
    game.store.SetString(GameSaveSystem::PrefsKey, std::string(reinterpret_cast<const char*>(data), size));
    game.store.DeleteKey(std::string(GameSaveSystem::PrefsKey) + ".unreadable");

    // A save system per input, as each session makes one.
    Engine::SceneObject& object = game.driver.GetScene().CreateObject("Saves");
    auto& saves = object.AddComponent<GameSaveSystem>(game.store);
    std::unique_ptr<Quelt::GameState> record = game.FreshRecord();
    bool loaded = false;
    try {
        saves.LoadInto(*record, *game.configuration, loaded, false);
        saves.Save(*record);
    } catch (const std::exception&) {
        // The store could not keep the copy of an unreadable save: refused, not crashed.
    }

    // What was written is a document that loads again.
    std::unique_ptr<Quelt::GameState> again = game.FreshRecord();
    bool loadedAgain = false;
    saves.LoadInto(*again, *game.configuration, loadedAgain, false);
    Check(loadedAgain);
    object.Destroy();
    game.driver.RunFrame();
    return 0;
}
