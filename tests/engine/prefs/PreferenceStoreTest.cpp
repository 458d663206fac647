#include "engine/prefs/PreferenceStore.hpp"

#include "engine/files/Files.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/log/LogCapture.hpp"

#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>
#include <string>

namespace {

using Engine::Files;
using Engine::LogCapture;
using Engine::LogLevel;
using Engine::PreferenceStore;
using Engine::TemporaryFolder;

class PreferenceStoreTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
};

TEST_F(PreferenceStoreTest, ValuesOfEachTypeSurviveReopening) {
    const std::string key = "brindlewood'); DROP TABLE preferences; --";
    {
        PreferenceStore store(folder.Path());
        store.SetString(key, "{\"a\": \"é\"}");
        store.SetInt("quelt_privacy_policy_accepted", 1);
        store.SetFloat("volume", -12.5f);
        store.SetString("empty", "");
        EXPECT_TRUE(store.Flush());
    }
    PreferenceStore store(folder.Path());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetString(key), "{\"a\": \"é\"}");
    EXPECT_EQ(store.GetInt("quelt_privacy_policy_accepted"), 1);
    EXPECT_EQ(store.GetFloat("volume"), -12.5f);
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "default"), "");
}

TEST_F(PreferenceStoreTest, MissingKeysAndOtherTypesGiveTheDefault) {
    PreferenceStore store(folder.Path());
    store.SetString("text", "7");
    store.SetInt("number", 7);
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing", 3), 3);
    EXPECT_EQ(store.GetInt("text", 3), 3);
    EXPECT_EQ(store.GetString("number", "none"), "none");
    EXPECT_EQ(store.GetFloat("number", 0.5f), 0.5f);
    store.SetString("number", "now text");
    EXPECT_EQ(store.GetString("number"), "now text");
}

TEST_F(PreferenceStoreTest, ChangesReachTheFileOnlyAtFlush) {
    PreferenceStore writer(folder.Path());
    writer.SetInt("consent", 1);
    writer.SetString("kept", "old");
    writer.Flush();
    writer.SetString("kept", "new");
    writer.SetInt("later", 2);
    writer.DeleteKey("consent");
    {
        PreferenceStore reader(folder.Path());
        EXPECT_EQ(reader.GetString("kept"), "old");
        EXPECT_FALSE(reader.HasKey("later"));
        EXPECT_TRUE(reader.HasKey("consent"));
    }
    EXPECT_TRUE(writer.Flush());
    PreferenceStore reader(folder.Path());
    EXPECT_EQ(reader.GetString("kept"), "new");
    EXPECT_EQ(reader.GetInt("later"), 2);
    EXPECT_FALSE(reader.HasKey("consent"));
}

TEST_F(PreferenceStoreTest, ClosingTheStoreFlushesWhatIsLeft) {
    {
        PreferenceStore store(folder.Path());
        store.SetInt("consent", 1);
    }
    EXPECT_EQ(PreferenceStore(folder.Path()).GetInt("consent"), 1);
}

TEST_F(PreferenceStoreTest, CreatesAMissingFolderAndUsesWriteAheadLogging) {
    const auto nested = folder.Path() / "profile" / "Brindlewood";
    {
        PreferenceStore store(nested);
        store.SetInt("x", 1);
        store.Flush();
        EXPECT_EQ(store.FilePath(), nested / PreferenceStore::FileName);
    }
    sqlite3* connection = nullptr;
    ASSERT_EQ(sqlite3_open((nested / PreferenceStore::FileName).c_str(), &connection), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(connection, "PRAGMA journal_mode", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(connection);
}

TEST_F(PreferenceStoreTest, DamagedFileIsKeptAsideAndAFreshFileTakesItsPlace) {
    const auto file = folder.Path() / PreferenceStore::FileName;
    const auto kept = folder.Path() / "preferences.db.damaged";
    const std::string damaged = "this was a save, before the disk went wrong" + std::string(5000, '\x7f');
    Files::WriteAllText(file, damaged);
    LogCapture log;
    {
        PreferenceStore store(folder.Path());
        EXPECT_TRUE(store.IsPersistent());
        EXPECT_TRUE(log.Contains(LogLevel::Error, kept.string()));
        store.SetString("key", "value");
        EXPECT_TRUE(store.Flush());
    }
    EXPECT_EQ(Files::ReadAllText(kept), damaged);
    EXPECT_EQ(PreferenceStore(folder.Path()).GetString("key"), "value");
}

TEST_F(PreferenceStoreTest, ASecondDamagedFileIsLeftAloneAndTheStoreWorksInMemory) {
    const auto file = folder.Path() / PreferenceStore::FileName;
    const auto kept = folder.Path() / "preferences.db.damaged";
    Files::WriteAllText(kept, "the first damaged file, never overwritten");
    const std::string damaged = "damaged again" + std::string(5000, '\x7f');
    Files::WriteAllText(file, damaged);
    LogCapture log;
    {
        PreferenceStore store(folder.Path());
        EXPECT_FALSE(store.IsPersistent());
        EXPECT_TRUE(log.Contains(LogLevel::Error, file.string()));
        store.SetString("key", "value");
        EXPECT_EQ(store.GetString("key"), "value");
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(Files::ReadAllText(file), damaged);
    EXPECT_EQ(Files::ReadAllText(kept), "the first damaged file, never overwritten");
    EXPECT_FALSE(Files::FileExists(folder.Path() / "preferences.db-wal"));
}

TEST_F(PreferenceStoreTest, AFolderThatCannotBeMadeLeavesTheStoreInMemory) {
    Files::WriteAllText(folder.Path() / "occupied", "a file where the folder should be");
    LogCapture log;
    PreferenceStore store(folder.Path() / "occupied");
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    store.SetInt("x", 4);
    EXPECT_EQ(store.GetInt("x"), 4);
}

TEST(PreferenceStoreFolder, FollowsXdgDataHomeThenHome) {
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    };
    const auto dataHome = saved("XDG_DATA_HOME");
    const auto home = saved("HOME");
    ::setenv("HOME", "/home/player", 1);
    ::setenv("XDG_DATA_HOME", "/data/player", 1);
    EXPECT_EQ(PreferenceStore::DefaultFolder(), "/data/player/Brindlewood");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    EXPECT_EQ(PreferenceStore::DefaultFolder(), "/home/player/.local/share/Brindlewood");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(PreferenceStore::DefaultFolder(), "/home/player/.local/share/Brindlewood");
    restore("XDG_DATA_HOME", dataHome);
    restore("HOME", home);
}

} // namespace
