#pragma once

#include "engine/files/TemporaryFolder.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/json/JsonValue.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "game/config/GameConfiguration.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/state/GameState.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace SaveSystemTests {

// The save system in a scene beside a started rules object on the shipped data (task records are
// rebuilt with it), over a preference store in a temporary folder.
class GameSaveTest : public ::testing::Test {
protected:
    GameSaveTest();

    // A record as the rules object constructs one, before any load.
    std::unique_ptr<Quelt::GameState> FreshRecord() const;
    // Loads the stored document into the record; the flag the load reported.
    bool LoadInto(Quelt::GameState& record, bool clean = false);
    void Store(std::string_view text, std::string_view key = Quelt::SaveSystem::GameSaveSystem::PrefsKey);
    std::optional<std::string> Stored(std::string_view key = Quelt::SaveSystem::GameSaveSystem::PrefsKey) const;
    // The "content" object of the stored document.
    Engine::JsonObject StoredContent() const;
    Engine::JsonObject StoredDocument() const;

    template <class Item> static const Item& Named(const Item* item) {
        if (item == nullptr) {
            throw std::runtime_error("the shipped data lacks an item the test needs");
        }
        return *item;
    }

    // The save reads and writes the engine's haptics switch; each test gets it back as it was.
    Engine::ScopedHapticsRecording haptics;
    Engine::TemporaryFolder folder;
    Engine::PreferenceStore store{folder.Path()};
    Engine::HeadlessDriver driver;
    std::shared_ptr<Quelt::GameConfiguration> configuration;
    Quelt::Gameplay* gameplay = nullptr;
    Quelt::SaveSystem::GameSaveSystem* saveSystem = nullptr;
};

} // namespace SaveSystemTests
