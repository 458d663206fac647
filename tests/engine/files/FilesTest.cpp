/*
 * Exercises the file helpers on a real temporary folder: a write replaces the whole file, failures
 * surface as filesystem_error, and no ".writing" file stays behind. Each TemporaryFolder removes
 * its content when it leaves scope, so the tests need no cleanup of their own.
 */
#include "engine/files/Files.hpp"

#include "engine/files/TemporaryFolder.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Files;

TEST(Files, WriteReplacesReadReturnsAndDeleteRemoves) {
    Engine::TemporaryFolder folder;
    const auto directory = folder.Path() / "a" / "b";
    const auto file = directory / "save.json";
    EXPECT_FALSE(Files::DirectoryExists(directory));
    // One call creates both missing levels, a and b.
    Files::CreateDirectory(directory);
    EXPECT_TRUE(Files::DirectoryExists(directory));
    EXPECT_FALSE(Files::FileExists(file));
    // The first text is the longer one, so a write that did not replace everything would leave its
    // tail after "second".
    Files::WriteAllText(file, "a longer first text");
    Files::WriteAllText(file, "second");
    EXPECT_TRUE(Files::FileExists(file));
    EXPECT_EQ(Files::ReadAllText(file), "second");
    EXPECT_FALSE(Files::FileExists(directory / "save.json.writing"));
    EXPECT_TRUE(Files::DeleteFile(file));
    // Deleting a missing file just returns false, whereas reading it throws.
    EXPECT_FALSE(Files::DeleteFile(file));
    EXPECT_THROW(Files::ReadAllText(file), std::filesystem::filesystem_error);
}

TEST(Files, WriteErrorsPropagate) {
    Engine::TemporaryFolder folder;
    EXPECT_THROW(Files::WriteAllText(folder.Path() / "missing" / "file.txt", "x"), std::filesystem::filesystem_error);
    Files::CreateDirectory(folder.Path() / "dir");
    // A directory already has this name, so the write has to fail, and it must still leave no
    // ".writing" file.
    EXPECT_THROW(Files::WriteAllText(folder.Path() / "dir", "x"), std::filesystem::filesystem_error);
    EXPECT_FALSE(Files::FileExists(folder.Path() / "dir.writing"));
}

TEST(TemporaryFolder, IsRemovedWithItsContent) {
    // Declared outside the block so the path can be checked after the folder object is gone.
    std::filesystem::path path;
    {
        Engine::TemporaryFolder folder;
        path = folder.Path();
        Files::WriteAllText(path / "x", "y");
        EXPECT_TRUE(Files::DirectoryExists(path));
    }
    EXPECT_FALSE(Files::DirectoryExists(path));
}

} // namespace
