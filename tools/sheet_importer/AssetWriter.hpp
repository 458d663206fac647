#pragma once

#include <filesystem>
#include <string>

namespace SheetImporter {

// Writes the asset as a JSON file and as a C++ source that compiles the same text into the game.
// Each file is written beside its target and then renamed over it, so a failed run never
// leaves half a file behind.
class AssetWriter {
public:
    static bool WriteJson(const std::filesystem::path& path, const std::string& text, std::string& error);
    static bool WriteSource(const std::filesystem::path& path, const std::string& text, std::string& error);
};

} // namespace SheetImporter
