#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Whole-file text helpers. Failures are std::filesystem::filesystem_error, carrying the path and the
// system's reason.
class Files {
public:
    static bool DirectoryExists(const std::filesystem::path& path);
    // Creates the directory and any missing parents.
    static void CreateDirectory(const std::filesystem::path& path);
    static bool FileExists(const std::filesystem::path& path);
    static std::string ReadAllText(const std::filesystem::path& path);
    // Replaces the file's content. The text goes to a temporary file beside it that is synced and then
    // renamed over the file, so a crash leaves either the old or the new file, never a part.
    static void WriteAllText(const std::filesystem::path& path, std::string_view text);
    // False when there was no file.
    static bool DeleteFile(const std::filesystem::path& path);
};

} // namespace Engine
