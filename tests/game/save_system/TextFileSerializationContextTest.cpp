/*
 * Checks the save text's way to and from a file on disk, inside temporary folders. The first two
 * tests drive the context directly through saving, loading, clearing and a blocked directory. The
 * last puts it under a whole save system and starts from a damaged file.
 */
#include "game/save_system/TextFileSerializationContext.hpp"

#include "SaveRecordFixture.hpp"
#include "engine/files/Files.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

namespace {

using Engine::Files;
using Engine::LogCapture;
using Engine::LogLevel;
using Quelt::SaveSystem::TextFileSerializationContext;

TEST(TextFileSerializationContext, FirstSaveCreatesTheDirectoryAndClearLogsEachTime) {
    Engine::TemporaryFolder folder;
    const std::string directory = (folder.Path() / "saves" / "slot").string();
    TextFileSerializationContext context(directory, "save.json");
    EXPECT_EQ(context.FilePath(), directory + "/save.json");
    // Loading before the first save gives no value and doesn't throw, even though the directory
    // isn't there yet.
    EXPECT_FALSE(context.Load().has_value());
    EXPECT_TRUE(context.Save("first"));
    EXPECT_TRUE(context.Save("second"));
    EXPECT_EQ(context.Load(), "second");
    // Capture starts after the saves, so the two entries counted below come from the Clear calls.
    LogCapture log;
    context.Clear();
    context.Clear();
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].message, "Deleted file save.json");
    EXPECT_EQ(log.Entries()[1].message, "File save.json doesn't exist");
    EXPECT_FALSE(context.Load().has_value());
}

TEST(TextFileSerializationContext, WriteFailuresReachTheCaller) {
    Engine::TemporaryFolder folder;
    // An ordinary file takes the directory's name, so save.json can't be created beneath it.
    Files::WriteAllText(folder.Path() / "blocked", "a file where the directory should be");
    TextFileSerializationContext context((folder.Path() / "blocked").string(), "save.json");
    EXPECT_THROW(context.Save("text"), std::filesystem::filesystem_error);
}

TEST(TextFileSerializationContext, UnreadableSaveFileIsCopiedBesideIt) {
    Engine::TemporaryFolder folder;
    const std::string directory = folder.Path().string();
    Files::WriteAllText(folder.Path() / "save.json", "{ damaged");
    SaveSystemTests::SaveRecord record;
    auto system = SaveSystemTests::MakeSaveFileSystem(
        std::make_unique<TextFileSerializationContext>(directory, "save.json"), record);
    LogCapture log;
    // Starts as true, so the false below must have been set by Load.
    bool loaded = true;
    system->Load(loaded, false);
    EXPECT_FALSE(loaded);
    // Replaces the damaged save.json with a valid one, so the old text survives in the copy alone.
    // The record is empty, hence the empty content object.
    system->Save(record);
    EXPECT_EQ(Files::ReadAllText(folder.Path() / "save.json.unreadable"), "{ damaged");
    EXPECT_TRUE(log.Contains(LogLevel::Error, directory + "/save.json.unreadable"));
    EXPECT_EQ(Engine::JsonValue::Parse(Files::ReadAllText(folder.Path() / "save.json")).Dump(),
              R"({"metadata":{"version":1},"content":{}})");
}

} // namespace
