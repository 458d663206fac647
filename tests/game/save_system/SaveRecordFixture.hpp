/*
 * Builds a save file system over a plain key-value record, so a test can run a whole save and load
 * on any storage context it passes in. Saving copies the record's members into the content object,
 * and loading copies the members found there into the target.
 */
#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/save_system/ISerializationContext.hpp"
#include "game/save_system/JsonSaveFileConverter.hpp"
#include "game/save_system/JsonSaveFileSystem.hpp"

#include <memory>
#include <string>

namespace SaveSystemTests {

// A record whose saved members are simply the keys it holds; reading replaces only the keys present.
struct SaveRecord {
    Engine::JsonObject values;
};

// The system takes over the context but keeps a reference to target, so target must outlive it.
inline std::unique_ptr<Quelt::SaveSystem::JsonSaveFileSystem<SaveRecord>>
MakeSaveFileSystem(std::unique_ptr<Quelt::SaveSystem::ISerializationContext<std::string>> context, SaveRecord& target) {
    using namespace Quelt::SaveSystem;
    // Content passes through unchanged, whatever the two integers are.
    auto converter =
        std::make_unique<JsonSaveFileConverter>(1, [](const Engine::JsonObject& content, int, int) { return content; });
    return std::make_unique<JsonSaveFileSystem<SaveRecord>>(
        std::move(context),
        [](Engine::JsonObject& content, const SaveRecord& record) {
            for (const Engine::JsonMember& member : record.values) {
                content.Set(member.key, member.value);
            }
        },
        [&target](Engine::JsonObject& content) -> SaveRecord& {
            for (const Engine::JsonMember& member : content) {
                target.values.Set(member.key, member.value);
            }
            return target;
        },
        std::move(converter));
}

} // namespace SaveSystemTests
