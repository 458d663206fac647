/*
 * Keeps one save text in one file and serves load, save and delete requests for it through Files.
 * The path is joined once at construction, and each operation works on that stored path. Load
 * turns a missing file, or a read that throws a std::exception, into an empty result, while Save
 * lets whatever the write throws reach its caller.
 */
#include "game/save_system/TextFileSerializationContext.hpp"

#include "engine/files/Files.hpp"
#include "engine/log/Log.hpp"

#include <exception>
#include <utility>

namespace Quelt::SaveSystem {

using Engine::Files;

// The path is joined from the members because the parameters are already moved from; this relies
// on filePath being declared last in the class.
TextFileSerializationContext::TextFileSerializationContext(std::string directory, std::string fileName)
    : directory(std::move(directory)), fileName(std::move(fileName)), filePath(this->directory + "/" + this->fileName) {
}

bool TextFileSerializationContext::Save(const std::string& objectToSave) {
    if (!Files::DirectoryExists(directory)) {
        Files::CreateDirectory(directory);
    }
    Files::WriteAllText(filePath, objectToSave);
    return true;
}

std::optional<std::string> TextFileSerializationContext::Load() {
    if (!Files::FileExists(filePath)) {
        return std::nullopt;
    }
    try {
        return Files::ReadAllText(filePath);
    } catch (const std::exception& failure) {
        Engine::Log::Error("Failed to load file at " + filePath + ". Exception: " + failure.what());
        return std::nullopt;
    }
}

void TextFileSerializationContext::Clear() {
    if (!Files::FileExists(filePath)) {
        Engine::Log::Info("File " + fileName + " doesn't exist");
        return;
    }
    Files::DeleteFile(filePath);
    Engine::Log::Info("Deleted file " + fileName);
}

std::unique_ptr<ISerializationContext<std::string>>
TextFileSerializationContext::CreateSibling(std::string_view suffix) const {
    // The suffix goes after the whole name, extension included: "a.json" with ".bak" gives
    // "a.json.bak" in the same directory.
    return std::make_unique<TextFileSerializationContext>(directory, fileName + std::string(suffix));
}

} // namespace Quelt::SaveSystem
