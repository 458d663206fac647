#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/save_system/IJsonSaveFileProcessor.hpp"
#include "game/save_system/JsonPath.hpp"

#include <functional>

namespace Quelt::SaveSystem {

// Brings a save document of any version to the current one: the metadata is rebuilt holding only the
// current version, and the content passes through the content step with both versions.
class JsonSaveFileConverter final : public IJsonSaveFileProcessor {
public:
    using ConvertContentMethod =
        std::function<Engine::JsonObject(const Engine::JsonObject& content, int sourceVersion, int targetVersion)>;

    JsonSaveFileConverter(int currentVersion, ConvertContentMethod convertContent);

    int CurrentVersion() const { return currentVersion; }
    const JsonTreeUtility::JsonPath<int>& VersionPath() const { return versionPath; }

    Engine::JsonObject ProcessGameData(const Engine::JsonObject& sourceGameData) override;
    Engine::JsonObject ConvertSave(const Engine::JsonObject& sourceGameData, int targetVersion);
    // The integer at "metadata/version"; -1 when the document has none or it is not an integer.
    int ExtractVersion(const Engine::JsonObject& sourceGameData) const;
    Engine::JsonObject ConvertMetadata(const Engine::JsonValue* sourceMetadata, int sourceVersion, int targetVersion);
    Engine::JsonObject ConvertContent(const Engine::JsonObject& sourceContent, int sourceVersion, int targetVersion);

private:
    JsonTreeUtility::JsonPath<int> versionPath{"metadata/version"};
    int currentVersion;
    ConvertContentMethod convertContent;
};

} // namespace Quelt::SaveSystem
