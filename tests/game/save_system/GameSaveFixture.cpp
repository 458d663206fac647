/*
 * Assembles a running game from the shipped sheets and gives tests short ways to plant save text,
 * load it into a record and read back what was saved. The helpers and the save system work on the
 * same preference store, so text planted by a test is what the next load meets.
 */
#include "GameSaveFixture.hpp"

#include "game/data/SheetsData.hpp"
#include "game/tasks/TaskDefinitionsBuilder.hpp"

namespace SaveSystemTests {

using Quelt::SaveSystem::GameSaveSystem;

namespace {

// Loaded on the first call and then shared by the tests of the process; each fixture still builds
// a configuration of its own from it.
const Quelt::SheetsData& Sheets() {
    static const Quelt::SheetsData sheets = Quelt::SheetsData::LoadShipped();
    return sheets;
}

} // namespace

GameSaveTest::GameSaveTest() {
    configuration = Sheets().BuildGameConfiguration();
    gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Quelt::Gameplay>();
    gameplay->SetUtcClock([] { return Engine::DateTime(2026, 4, 2, 9, 15); });
    // The task definitions are built from both the configuration and the rules object, so this
    // comes after both exist and before the game is started with that configuration.
    configuration->SetTasks(
        Quelt::TaskDefinitionsBuilder::GetTasksDefinitions(Sheets().Tasks, *configuration, *gameplay));
    gameplay->StartGameplay(configuration);
    saveSystem = &driver.GetScene().CreateObject("Saves").AddComponent<GameSaveSystem>(store);
}

std::unique_ptr<Quelt::GameState> GameSaveTest::FreshRecord() const {
    // The record takes the first five stats by position, so the configuration must hold at least
    // five, in that order.
    const auto stats = configuration->AllCharacterStats();
    return std::make_unique<Quelt::GameState>(stats[0], stats[1], stats[2], stats[3], stats[4]);
}

bool GameSaveTest::LoadInto(Quelt::GameState& record, bool clean) {
    bool loaded = false;
    saveSystem->LoadInto(record, *configuration, loaded, clean);
    return loaded;
}

void GameSaveTest::Store(std::string_view text, std::string_view key) {
    store.SetString(key, std::string(text));
}

std::optional<std::string> GameSaveTest::Stored(std::string_view key) const {
    // A missing key gives nullopt, which keeps it apart from a key that holds empty text.
    if (!store.HasKey(key)) {
        return std::nullopt;
    }
    return store.GetString(key);
}

Engine::JsonObject GameSaveTest::StoredDocument() const {
    const std::optional<std::string> text = Stored();
    if (!text) {
        throw std::runtime_error("nothing is stored");
    }
    return Engine::JsonValue::Parse(*text).AsObject();
}

Engine::JsonObject GameSaveTest::StoredContent() const {
    return StoredDocument().At("content").AsObject();
}

} // namespace SaveSystemTests
