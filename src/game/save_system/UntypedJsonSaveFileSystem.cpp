/*
 * Adapts the record-based save system to callers that have no record, using an empty
 * std::monostate in its place. The constructor wraps the two content callbacks to fit the
 * record-based signatures, and the other methods forward to the wrapped system.
 */
#include "game/save_system/UntypedJsonSaveFileSystem.hpp"

#include <utility>

namespace Quelt::SaveSystem {

UntypedJsonSaveFileSystem::UntypedJsonSaveFileSystem(std::unique_ptr<ISerializationContext<std::string>> context,
                                                     WriteContent writeContent, ReadContent readContent,
                                                     std::unique_ptr<IJsonSaveFileProcessor> processor)
    : parametrizedJsonSaveFileSystem(
          std::move(context),
          [write = std::move(writeContent)](Engine::JsonObject& content, const std::monostate&) { write(content); },
          [this, read = std::move(readContent)](Engine::JsonObject& content) -> std::monostate& {
              // The wrapped system wants a record reference back, so after the callback has read
              // the content the empty member is returned.
              read(content);
              return record;
          },
          std::move(processor)) {}

void UntypedJsonSaveFileSystem::Save() {
    parametrizedJsonSaveFileSystem.Save(record);
}

void UntypedJsonSaveFileSystem::Load() {
    // Needed only as an argument; its value is not passed on to the caller.
    bool loadedExistingSave = false;
    parametrizedJsonSaveFileSystem.Load(loadedExistingSave, false);
}

void UntypedJsonSaveFileSystem::Clear() {
    parametrizedJsonSaveFileSystem.Clear();
}

std::string UntypedJsonSaveFileSystem::GetSaveAsString() const {
    return parametrizedJsonSaveFileSystem.GetSaveAsString();
}

} // namespace Quelt::SaveSystem
