/*
 * Rebuilds a save document as a new object with just "metadata" and "content", leaving the source
 * unchanged. ConvertSave extracts the source version first, because both the metadata and the
 * content step are given it together with the target version. An empty document takes the same
 * path, which is how a game without a save gets its first document.
 */
#include "game/save_system/JsonSaveFileConverter.hpp"

#include "engine/log/Log.hpp"

#include <utility>

namespace Quelt::SaveSystem {

using Engine::JsonObject;
using Engine::JsonValue;

JsonSaveFileConverter::JsonSaveFileConverter(int currentVersion, ConvertContentMethod convertContent)
    : currentVersion(currentVersion), convertContent(std::move(convertContent)) {}

JsonObject JsonSaveFileConverter::ProcessGameData(const JsonObject& sourceGameData) {
    return ConvertSave(sourceGameData, currentVersion);
}

JsonObject JsonSaveFileConverter::ConvertSave(const JsonObject& sourceGameData, int targetVersion) {
    const int sourceVersion = ExtractVersion(sourceGameData);
    JsonObject metadata = ConvertMetadata(sourceGameData.Find("metadata"), sourceVersion, targetVersion);
    const JsonValue* sourceContent = sourceGameData.Find("content");
    // Content that is absent or not an object becomes an empty object, so the content step still
    // runs and can fill it.
    JsonObject content =
        ConvertContent(sourceContent && sourceContent->IsObject() ? sourceContent->AsObject() : JsonObject(),
                       sourceVersion, targetVersion);
    JsonObject result;
    result.Set("metadata", std::move(metadata));
    result.Set("content", std::move(content));
    return result;
}

int JsonSaveFileConverter::ExtractVersion(const JsonObject& sourceGameData) const {
    if (!versionPath.Exists(sourceGameData)) {
        return -1;
    }
    // A version that is not a whole number in range (null, a word, a fraction) reads as no version,
    // so the rest of the save still loads.
    const JsonValue& version = *versionPath.GetTokenFromPath(sourceGameData);
    if (!version.IsInteger()) {
        Engine::Log::Warning("Save file version " + version.Dump() + " is not an integer; read as version -1");
        return -1;
    }
    // Being an integer does not mean fitting an int: 3000000000 passes the check above and fails
    // only in this conversion.
    try {
        return versionPath.GetValue(sourceGameData);
    } catch (const Engine::JsonError& failure) {
        Engine::Log::Warning(std::string("Save file version is unusable: ") + failure.what() + "; read as version -1");
        return -1;
    }
}

// The source metadata is ignored, so its other keys are dropped: target version 5 gives
// {"version": 5}.
JsonObject JsonSaveFileConverter::ConvertMetadata(const JsonValue*, int, int targetVersion) {
    JsonObject metadata;
    metadata.Set("version", targetVersion);
    return metadata;
}

// Calling an empty std::function would throw, so without a content step the content is passed on
// as an unchanged copy.
JsonObject JsonSaveFileConverter::ConvertContent(const JsonObject& sourceContent, int sourceVersion,
                                                 int targetVersion) {
    return convertContent ? convertContent(sourceContent, sourceVersion, targetVersion) : sourceContent;
}

} // namespace Quelt::SaveSystem
