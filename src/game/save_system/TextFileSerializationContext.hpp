#pragma once

#include "game/save_system/ISerializationContext.hpp"

#include <string>

namespace Quelt::SaveSystem {

// Stores the save text as a whole file, Directory + "/" + FileName.
class TextFileSerializationContext final : public ISerializationContext<std::string> {
public:
    TextFileSerializationContext(std::string directory, std::string fileName);

    const std::string& Directory() const { return directory; }
    const std::string& FileName() const { return fileName; }
    const std::string& FilePath() const { return filePath; }

    // Creates the directory when missing and replaces the file; failures are thrown to the caller.
    bool Save(const std::string& objectToSave) override;
    // None when there is no file or it cannot be read (logged).
    std::optional<std::string> Load() override;
    void Clear() override;
    std::string Location() const override { return filePath; }
    std::unique_ptr<ISerializationContext> CreateSibling(std::string_view suffix) const override;

private:
    std::string directory;
    std::string fileName;
    std::string filePath;
};

} // namespace Quelt::SaveSystem
