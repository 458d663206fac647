/*
 * Moves the progress record to and from the content object of the save document by walking a table
 * of members, each with a key, a writer and a reader. Save and LoadInto pass the work to
 * saveFileSystem, which holds SerializeContent and DeserializeContent as callbacks. LoadInto
 * leaves the target record and the configuration in fields, because the reading callback receives
 * nothing but the content. Five stat levels and the haptics switch bypass the table and use fixed
 * keys. Errors are caught per member, and a load with failures asks for the stored text to be kept
 * before the next save.
 */
#include "game/save_system/GameSaveSystem.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/Scene.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/save_system/JsonSaveFileConverter.hpp"
#include "game/save_system/PrefsSerializationContext.hpp"

#include <iterator>
#include <set>
#include <stdexcept>

namespace Quelt::SaveSystem {

using Engine::JsonObject;
using Engine::JsonValue;
using Engine::Log;

namespace {

// In the order of the record's stat list: vitality, stamina, resilience, intelligence, charisma.
constexpr const char* FixedStatKeys[] = {"stat_vitality", "stat_stamina", "stat_resilience", "stat_intelligence",
                                         "stat_charisma"};
constexpr const char* HapticsKey = "haptics_enabled";

// index is a position in FixedStatKeys and in the record's stat list alike, so the two orders must
// match. The list holds pointers to non-const values, which is why a const record yields a
// reference that ReadFixedKeys can change.
GameState::CharacterStatValue& StatOfKey(const GameState& record, std::size_t index) {
    const std::vector<GameState::CharacterStatValue*>& stats = record.CharacterStatValues();
    if (index >= stats.size() || stats[index] == nullptr) {
        throw std::logic_error(std::string("The progress record has no stat for ") + FixedStatKeys[index]);
    }
    return *stats[index];
}

std::string Join(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) {
        text += (text.empty() ? "" : ", ") + key;
    }
    return text;
}

} // namespace

GameSaveSystem::GameSaveSystem(Engine::PreferenceStore& store) : GameSaveSystem(store, GetSaveableMembers()) {}

GameSaveSystem::GameSaveSystem(Engine::PreferenceStore& store, std::vector<Member> members)
    : store(store), members(std::move(members)) {
    // The callbacks capture this, which stays valid because saveFileSystem is a member and ends
    // with the object. The store is held by reference and must outlive it.
    saveFileSystem = std::make_unique<JsonSaveFileSystem<GameState>>(
        std::make_unique<PrefsSerializationContext>(store, PrefsKey),
        [this](JsonObject& content, const GameState& record) { SerializeContent(content, record); },
        [this](JsonObject& content) -> GameState& { return DeserializeContent(content); },
        std::make_unique<JsonSaveFileConverter>(SaveVersion, &GameSaveSystem::ConvertContent));
}

GameSaveSystem::~GameSaveSystem() = default;

void GameSaveSystem::ValidateIDsUnique(const std::vector<Member>& members) {
    std::set<std::string_view> seen;
    for (const Member& member : members) {
        // With the IDs a, b, a the third insert reports that the key is already there, and the
        // check throws. The views point into members, which does not change meanwhile.
        if (!seen.insert(member.ID).second) {
            throw std::logic_error("Duplicate SaveAttribute ID found: " + member.ID + " in " + RecordTypeName);
        }
    }
}

void GameSaveSystem::Save(const GameState& gameSaveData) {
    saveFileSystem->Save(gameSaveData);
}

void GameSaveSystem::LoadInto(GameState& gameState, const GameConfiguration& configuration, bool& loadedExistingSave,
                              bool clean) {
    // Both fields must be set before Load, whose callback dereferences targetData. Item pointers
    // read into the record come from the configuration's look-ups, so they are good only while its
    // items exist.
    targetData = &gameState;
    gameConfiguration = &configuration;
    saveFileSystem->Load(loadedExistingSave, clean);
}

void GameSaveSystem::Clear() {
    // Works through a temporary context with the same store and key, so saveFileSystem and its
    // document are not touched.
    PrefsSerializationContext(store, PrefsKey).Clear();
}

void GameSaveSystem::Print() const {
    Log::Info(GetSaveAsString());
}

void GameSaveSystem::SerializeContent(JsonObject& content, const GameState& record) {
    // Outside the try, so a repeated key ends the call with an exception instead of one member
    // overwriting the other.
    ValidateIDsUnique(members);
    try {
        for (const Member& member : members) {
            try {
                // getValue runs before Set, so when it throws, the key keeps what content already
                // held.
                content.Set(member.ID, member.getValue(record, customJsonConverter));
            } catch (const std::exception& error) {
                Log::Exception(error);
                Log::Error("Error serializing ID: " + member.ID + " - " + error.what());
            }
        }
        WriteFixedKeys(content, record);
    } catch (const std::exception& error) {
        Log::Error(std::string("Error serializing: ") + error.what());
    }
}

void GameSaveSystem::WriteFixedKeys(JsonObject& content, const GameState& record) const {
    for (std::size_t i = 0; i < std::size(FixedStatKeys); ++i) {
        content.Set(FixedStatKeys[i], StatOfKey(record, i).Value);
    }
    content.Set(HapticsKey, HapticsEnabled());
}

GameState& GameSaveSystem::DeserializeContent(JsonObject& content) {
    ValidateIDsUnique(members);
    GameState& target = *targetData;
    std::vector<std::string> failed;
    try {
        customJsonConverter.SetConfiguration(gameConfiguration);
        customJsonConverter.SetGameplay(GetScene().FindObjectOfType<Gameplay>(true));
        for (const Member& member : members) {
            const JsonValue* token = content.Find(member.ID);
            // A key absent from the document leaves the member as it is and does not count as
            // failed.
            if (token == nullptr) {
                continue;
            }
            customJsonConverter.SetMemberKey(member.ID);
            try {
                member.setValue(target, *token, customJsonConverter);
            } catch (const std::exception& error) {
                Log::Exception(error);
                failed.push_back(member.ID);
            }
        }
        ReadFixedKeys(content, target, failed);
    } catch (const std::exception& error) {
        Log::Error(std::string("Error deserializing: ") + error.what());
        failed.push_back("(the rest of the document)");
    }
    // The members that kept their fresh values would overwrite the player's stored ones at the next
    // save: the stored document is kept aside first.
    if (!failed.empty()) {
        saveFileSystem->KeepLoadedTextBeforeNextSave("keys that failed to load: " + Join(failed));
    }
    return target;
}

void GameSaveSystem::ReadFixedKeys(const JsonObject& content, GameState& record, std::vector<std::string>& failed) {
    for (std::size_t i = 0; i < std::size(FixedStatKeys); ++i) {
        const JsonValue* token = content.Find(FixedStatKeys[i]);
        // An absent or non-integer level leaves the stat alone and does not count as failed.
        if (token == nullptr || !token->IsInteger()) {
            continue;
        }
        GameState::CharacterStatValue& stat = StatOfKey(record, i);
        try {
            stat.SetValue(token->ToInteger<int>());
        } catch (const std::exception& error) {
            Log::Exception(error);
            failed.emplace_back(FixedStatKeys[i]);
        }
    }
    // Applied to the switch, not to the record.
    if (const JsonValue* haptics = content.Find(HapticsKey); haptics != nullptr && haptics->IsBool()) {
        SetHapticsEnabled(haptics->AsBool());
    }
}

// No conversion steps exist yet: a document of any version is read as it stands.
JsonObject GameSaveSystem::ConvertContent(const JsonObject& content, int /*sourceVersion*/, int /*targetVersion*/) {
    return content;
}

bool GameSaveSystem::HapticsEnabled() const {
    return hapticsSwitch.isEnabled ? hapticsSwitch.isEnabled() : hapticsEnabledWithoutSwitch;
}

void GameSaveSystem::SetHapticsEnabled(bool enabled) {
    // Stored even when a switch is present, so HapticsEnabled has the last value to fall back on
    // if an empty switch replaces it later.
    hapticsEnabledWithoutSwitch = enabled;
    if (hapticsSwitch.setEnabled) {
        hapticsSwitch.setEnabled(enabled);
    }
}

} // namespace Quelt::SaveSystem
