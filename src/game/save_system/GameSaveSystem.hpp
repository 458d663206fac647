#pragma once

#include "engine/haptics/Haptics.hpp"
#include "engine/json/JsonValue.hpp"
#include "engine/scene/Component.hpp"
#include "game/save_system/CustomJsonConverter.hpp"
#include "game/save_system/JsonSaveFileSystem.hpp"
#include "game/state/GameState.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class PreferenceStore;
}

namespace Quelt {
class GameConfiguration;
}

namespace Quelt::SaveSystem {

// Turns the progress record into the save document and back, and keeps that document in the
// preference store under PrefsKey. Every saved member of the record has a key in the document's
// "content"; the five stat levels and the haptics switch follow under fixed keys. A member that
// fails to write or read is logged and skipped alone; keys the record does not know are kept.
class GameSaveSystem : public Engine::Component {
public:
    // One saved member of the record: its key, how its value is written and how it is read back.
    struct Member {
        std::string ID;
        std::function<Engine::JsonValue(const GameState&, const CustomJsonConverter&)> getValue;
        // Leaves the record unchanged when the token does not read.
        std::function<void(GameState&, const Engine::JsonValue&, const CustomJsonConverter&)> setValue;
    };
    // Reads and sets the haptics on/off switch.
    struct HapticsSwitch {
        std::function<bool()> isEnabled;
        std::function<void(bool)> setEnabled;
    };

    static constexpr const char* PrefsKey = "brindlewood_save_file";
    static constexpr int SaveVersion = 1;
    static constexpr const char* RecordTypeName = "GameState";

    // Saves the record's own members.
    explicit GameSaveSystem(Engine::PreferenceStore& store);
    // Saves the given members instead (a record declaration under test).
    GameSaveSystem(Engine::PreferenceStore& store, std::vector<Member> members);
    ~GameSaveSystem() override;

    // The record's saved members in declaration order.
    static const std::vector<Member>& GetSaveableMembers();
    // std::logic_error "Duplicate SaveAttribute ID found: <key> in GameState" for a repeated key.
    static void ValidateIDsUnique(const std::vector<Member>& members);

    // Writes the record into the held document and stores all of it.
    void Save(const GameState& gameSaveData);
    // Fills the record in place from the stored document (ignored when clean). loadedExistingSave
    // tells whether stored text was found and read as a JSON object. Task records are rebuilt with
    // the scene's rules object.
    void LoadInto(GameState& gameState, const GameConfiguration& gameConfiguration, bool& loadedExistingSave,
                  bool clean);
    // Deletes the stored document; the one held in memory stays and is stored again by a later save.
    void Clear();
    // The held document to the info log ("null" before any load or save).
    void Print() const;
    std::string GetSaveAsString() const { return saveFileSystem->GetSaveAsString(); }

    // The switch behind "haptics_enabled": the engine's global haptics switch unless replaced (tests). An
    // empty switch keeps the value read here and writes it back.
    void SetHapticsSwitch(HapticsSwitch value) { hapticsSwitch = std::move(value); }

private:
    void SerializeContent(Engine::JsonObject& content, const GameState& record);
    GameState& DeserializeContent(Engine::JsonObject& content);
    // The fixed keys; each is its own step, so one bad value stops no other.
    void WriteFixedKeys(Engine::JsonObject& content, const GameState& record) const;
    void ReadFixedKeys(const Engine::JsonObject& content, GameState& record, std::vector<std::string>& failed);
    static Engine::JsonObject ConvertContent(const Engine::JsonObject& content, int sourceVersion, int targetVersion);
    bool HapticsEnabled() const;
    void SetHapticsEnabled(bool enabled);

    Engine::PreferenceStore& store;
    std::vector<Member> members;
    std::unique_ptr<JsonSaveFileSystem<GameState>> saveFileSystem;
    CustomJsonConverter customJsonConverter;
    const GameConfiguration* gameConfiguration = nullptr;
    GameState* targetData = nullptr;
    HapticsSwitch hapticsSwitch{&Engine::Haptics::Enabled, &Engine::Haptics::SetEnabled};
    bool hapticsEnabledWithoutSwitch = true;
};

} // namespace Quelt::SaveSystem
