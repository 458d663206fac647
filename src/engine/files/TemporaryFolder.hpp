#pragma once

#include <filesystem>

namespace Engine {

// A fresh, empty folder under the system's temporary directory, removed with everything in it when
// the object goes. Tests and headless runs use one as the player's data folder.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Engine
