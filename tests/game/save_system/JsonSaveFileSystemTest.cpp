/*
 * Runs the save file system against a real preference store in a temporary folder, from stored
 * text to a record and back. The system holds a document between calls: a load fills it, and a
 * save lets the writer change its content before the whole document is stored. Fields unknown to
 * the record therefore survive. Several tests open a second store on the same folder to see
 * whether a change was flushed.
 */
#include "SaveRecordFixture.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "game/save_system/PrefsSerializationContext.hpp"
#include "game/save_system/UntypedJsonSaveFileSystem.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using Engine::JsonValue;
using Engine::LogCapture;
using Engine::LogLevel;
using Quelt::SaveSystem::JsonSaveFileSystem;
using Quelt::SaveSystem::PrefsSerializationContext;
using SaveSystemTests::SaveRecord;

constexpr const char* Key = "brindlewood_save_file";
// The key for damaged saves is the main key with a suffix. The tests pass only the main key to the
// context, so the two constants must be kept in step by hand.
constexpr const char* UnreadableKey = "brindlewood_save_file.unreadable";

class JsonSaveFileSystemTest : public ::testing::Test {
protected:
    // Each call gives a system that holds no document yet but works on the same store. Loads fill
    // the fixture's record, which outlives the systems made in the tests.
    std::unique_ptr<JsonSaveFileSystem<SaveRecord>> MakeSystem() {
        return SaveSystemTests::MakeSaveFileSystem(std::make_unique<PrefsSerializationContext>(store, Key), record);
    }

    // Loads what is stored; returns whether an existing save was found.
    bool Load(JsonSaveFileSystem<SaveRecord>& system, bool clean = false) {
        // Starts as true, so a load that left the flag untouched would fail the tests that expect
        // false.
        bool loaded = true;
        system.Load(loaded, clean);
        return loaded;
    }

    JsonValue Stored() { return JsonValue::Parse(store.GetString(Key)); }

    Engine::TemporaryFolder folder;
    // Declared after the folder because it is built from the folder's path; it is also destroyed
    // first, while the folder still exists.
    Engine::PreferenceStore store{folder.Path()};
    SaveRecord record;
};

TEST_F(JsonSaveFileSystemTest, SaveBeforeAnyLoadStoresAFreshIndentedDocument) {
    auto system = MakeSystem();
    // With no load or save so far there is no document to show, which reads as null.
    EXPECT_EQ(system->GetSaveAsString(), "null");
    record.values.Set("level", 3);
    system->Save(record);
    EXPECT_EQ(store.GetString(Key), "{\n"
                                    "    \"metadata\": {\n"
                                    "        \"version\": 1\n"
                                    "    },\n"
                                    "    \"content\": {\n"
                                    "        \"level\": 3\n"
                                    "    }\n"
                                    "}");
    EXPECT_EQ(system->GetSaveAsString(), store.GetString(Key));
    EXPECT_EQ(Engine::PreferenceStore(folder.Path()).GetString(Key), store.GetString(Key)); // flushed
}

TEST_F(JsonSaveFileSystemTest, NothingStoredAndTextThatIsNoObjectCountAsNoSave) {
    for (const char* text : {"", "   ", "[]", "\"text\"", "7", "null"}) {
        store.SetString(Key, text);
        LogCapture log;
        auto system = MakeSystem();
        EXPECT_FALSE(Load(*system)) << text;
        EXPECT_EQ(system->GetSaveAsString(),
                  "{\n    \"metadata\": {\n        \"version\": 1\n    },\n    \"content\": {}\n}");
        // Loading such text makes no log entry at all, even when it is valid JSON of another kind.
        EXPECT_EQ(log.Entries().size(), 0u) << text;
    }
    store.DeleteKey(Key);
    EXPECT_FALSE(Load(*MakeSystem()));
}

TEST_F(JsonSaveFileSystemTest, OtherVersionLoadsAndIsWrittenBackAsCurrent) {
    // Version 5 is higher than the current 1 and is still accepted. The note vanishes because
    // metadata is rebuilt, while the unknown field stays because the writer only sets level in the
    // held content.
    store.SetString(Key, R"({"metadata":{"version":5,"note":"x"},"content":{"level":2,"unknown":[1,{"a":null}]}})");
    auto system = MakeSystem();
    EXPECT_TRUE(Load(*system));
    EXPECT_EQ(record.values.At("level").ToInteger<int>(), 2);
    record.values.Set("level", 4);
    system->Save(record);
    EXPECT_EQ(Stored().Dump(), R"({"metadata":{"version":1},"content":{"level":4,"unknown":[1,{"a":null}]}})");
}

TEST_F(JsonSaveFileSystemTest, IntegerDigitsAndKeyOrderSurviveLoadAndSave) {
    // The share count has 33 digits and UnscaledValue exceeds 64 bits, so passing either through a
    // double or an integer type would change it. The literal 12.50 must also keep its final zero.
    const std::string content = R"({"z":1,"owned_stock_shares":{"ACME":123456789012345678901234567890123},)"
                                R"("a":{"UnscaledValue":-98765432109876543210,"Scale":2},"m":12.50})";
    store.SetString(Key, R"({"metadata":{"version":1},"content":)" + content + "}");
    auto system = MakeSystem();
    ASSERT_TRUE(Load(*system));
    // An empty record gives the writer nothing to set, so the text stored next shows what loading
    // alone preserved.
    system->Save(SaveRecord{});
    EXPECT_EQ(Stored().Find("content")->Dump(), content);
}

TEST_F(JsonSaveFileSystemTest, ContentThatIsNoObjectLoadsAsEmptyButCountsAsASave) {
    store.SetString(Key, R"({"metadata":{"version":1},"content":[1,2]})");
    auto system = MakeSystem();
    // The flag depends on the document being an object, not on its content, so a save is reported
    // although nothing reaches the record.
    EXPECT_TRUE(Load(*system));
    EXPECT_TRUE(record.values.Empty());
}

TEST_F(JsonSaveFileSystemTest, CleanLoadIgnoresTheStoredSaveUntilTheNextSaveReplacesIt) {
    store.SetString(Key, R"({"metadata":{"version":1},"content":{"level":9}})");
    auto system = MakeSystem();
    EXPECT_FALSE(Load(*system, true));
    EXPECT_TRUE(record.values.Empty());
    EXPECT_EQ(JsonValue::Parse(system->GetSaveAsString()).Dump(), R"({"metadata":{"version":1},"content":{}})");
    // The clean load itself writes nothing; level 9 stays in the store until the save below.
    EXPECT_EQ(Stored().Find("content")->Dump(), R"({"level":9})");
    system->Save(SaveRecord{});
    EXPECT_EQ(Stored().Dump(), R"({"metadata":{"version":1},"content":{}})");
    // The skipped save was readable, so it is replaced without a copy being put aside.
    EXPECT_FALSE(store.HasKey(UnreadableKey));
}

TEST_F(JsonSaveFileSystemTest, UnreadableSaveIsCopiedAsideBeforeTheFirstSaveOverwritesIt) {
    // The text breaks off inside a string, as a half-written save would, so it cannot be parsed.
    const std::string damaged = R"({"metadata":{"version":1},"content":{"money":{"unscaledValueStr":"12)";
    store.SetString(Key, damaged);
    LogCapture log;
    auto system = MakeSystem();
    EXPECT_FALSE(Load(*system));
    // Loading leaves the store alone. The copy is made by the next save, the moment at which the
    // damaged text would otherwise be lost.
    EXPECT_FALSE(store.HasKey(UnreadableKey));
    record.values.Set("level", 1);
    system->Save(record);
    EXPECT_EQ(store.GetString(UnreadableKey), damaged);
    EXPECT_TRUE(log.Contains(LogLevel::Error, UnreadableKey));
    EXPECT_EQ(Stored().Find("content")->Dump(), R"({"level":1})");
    EXPECT_EQ(Engine::PreferenceStore(folder.Path()).GetString(UnreadableKey), damaged); // flushed

    // Later damage in the same session does not replace the kept copy.
    store.SetString(Key, "[\"second damage\"]");
    log.Clear();
    // The array parses as JSON but is no object, so it too counts as unreadable. The save below
    // finds the copy key taken, keeps the first damaged text there and logs that.
    EXPECT_FALSE(Load(*system));
    system->Save(record);
    EXPECT_EQ(store.GetString(UnreadableKey), damaged);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "already kept under brindlewood_save_file.unreadable"));
    // A later save with nothing unreadable pending copies nothing and logs nothing.
    log.Clear();
    system->Save(record);
    EXPECT_EQ(log.Entries().size(), 0u);
}

TEST_F(JsonSaveFileSystemTest, WriterFailureReachesTheCallerAndNothingIsStored) {
    store.SetString(Key, "kept");
    // Built by hand to get a writer that throws. The writer runs before anything is stored, so its
    // exception must leave the earlier text untouched.
    auto system = Quelt::SaveSystem::JsonSaveFileSystem<SaveRecord>(
        std::make_unique<PrefsSerializationContext>(store, Key),
        [](Engine::JsonObject&, const SaveRecord&) { throw std::logic_error("Duplicate SaveAttribute ID found: x"); },
        [this](Engine::JsonObject&) -> SaveRecord& { return record; },
        std::make_unique<Quelt::SaveSystem::JsonSaveFileConverter>(
            1, [](const Engine::JsonObject& content, int, int) { return content; }));
    EXPECT_THROW(system.Save(record), std::logic_error);
    EXPECT_EQ(store.GetString(Key), "kept");
    EXPECT_FALSE(store.HasKey(UnreadableKey));
}

TEST_F(JsonSaveFileSystemTest, ClearDeletesTheStoredTextButKeepsTheHeldDocument) {
    auto system = MakeSystem();
    record.values.Set("level", 5);
    system->Save(record);
    const std::string held = system->GetSaveAsString();
    LogCapture log;
    system->Clear();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Cleared prefs key: brindlewood_save_file"));
    EXPECT_FALSE(store.HasKey(Key));
    // A new store on the same folder no longer has the key either, so the deletion was flushed as
    // well.
    EXPECT_FALSE(Engine::PreferenceStore(folder.Path()).HasKey(Key));
    EXPECT_EQ(system->GetSaveAsString(), held);
    // The empty record changes nothing in the held document, so level 5 is stored again in full: a
    // save after Clear brings the old content back.
    system->Save(SaveRecord{});
    EXPECT_EQ(store.GetString(Key), held);
}

TEST_F(JsonSaveFileSystemTest, UntypedSystemHandsTheContentToItsWriterAndReader) {
    store.SetString(Key, R"({"metadata":{"version":1},"content":{"a":1}})");
    // Filled by the reader through a captured reference, so it has to be declared before the
    // system that keeps that reader.
    std::string seen;
    Quelt::SaveSystem::UntypedJsonSaveFileSystem system(
        std::make_unique<PrefsSerializationContext>(store, Key),
        [](Engine::JsonObject& content) { content.Set("b", 2); },
        [&seen](Engine::JsonObject& content) { seen = JsonValue(content).Dump(); },
        std::make_unique<Quelt::SaveSystem::JsonSaveFileConverter>(
            1, [](const Engine::JsonObject& content, int, int) { return content; }));
    system.Load();
    EXPECT_EQ(seen, R"({"a":1})");
    // There is no record to pass here: the writer adds b straight to the held content, where the
    // loaded a is still present.
    system.Save();
    EXPECT_EQ(Stored().Dump(), R"({"metadata":{"version":1},"content":{"a":1,"b":2}})");
    EXPECT_EQ(system.GetSaveAsString(), store.GetString(Key));
}

} // namespace
