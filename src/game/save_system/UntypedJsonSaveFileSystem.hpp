#pragma once

#include "game/save_system/JsonSaveFileSystem.hpp"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace Quelt::SaveSystem {

// The save-file system for callers whose writer and reader work on the content alone, with no record.
class UntypedJsonSaveFileSystem {
public:
    using WriteContent = std::function<void(Engine::JsonObject& content)>;
    using ReadContent = std::function<void(Engine::JsonObject& content)>;

    UntypedJsonSaveFileSystem(std::unique_ptr<ISerializationContext<std::string>> context, WriteContent writeContent,
                              ReadContent readContent, std::unique_ptr<IJsonSaveFileProcessor> processor);
    // The wrapped system's reader refers to this object.
    UntypedJsonSaveFileSystem(const UntypedJsonSaveFileSystem&) = delete;
    UntypedJsonSaveFileSystem& operator=(const UntypedJsonSaveFileSystem&) = delete;

    void Save();
    // Reads the stored save (never clean) into the reader.
    void Load();
    void Clear();
    std::string GetSaveAsString() const;

private:
    std::monostate record;
    JsonSaveFileSystem<std::monostate> parametrizedJsonSaveFileSystem;
};

} // namespace Quelt::SaveSystem
