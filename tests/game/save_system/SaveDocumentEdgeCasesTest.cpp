/*
 * Feeds the save system documents that are malformed, partial, or from another version, and checks
 * what reaches the record, the log and the store. Most tests follow one path: a document text goes
 * into the store, a fresh record is loaded from it, and the record is inspected, often after a
 * save that shows what is written back. The store and the save system come from the fixture, so
 * the order of Store, load and Save within a test decides its outcome. The second half builds
 * further save systems over the same store with altered member tables, to reach failures that the
 * regular table does not produce.
 */
#include "GameSaveFixture.hpp"
#include "engine/log/LogCapture.hpp"
#include "game/tasks/GameTask.hpp"

#include <string>
#include <vector>

namespace SaveSystemTests {
namespace {

using Engine::JsonValue;
using Engine::LogLevel;
using Quelt::BigRational;
using Quelt::GameState;
using Quelt::SaveSystem::GameSaveSystem;

// Both arguments are pasted in as raw JSON text, without quoting or checking, so a caller can pass
// metadata such as 7 or null to build a document of the wrong shape.
std::string WithContent(std::string_view content, std::string_view metadata = R"({"version": 1})") {
    return "{\"metadata\": " + std::string(metadata) + ", \"content\": " + std::string(content) + "}";
}

class SaveDocumentEdgeCasesTest : public GameSaveTest {
protected:
    // Loads a document holding the content into a fresh record.
    std::unique_ptr<GameState> LoadContent(std::string_view content) {
        Store(WithContent(content));
        std::unique_ptr<GameState> record = FreshRecord();
        // A failed expectation does not stop the function, so the caller gets the record even if
        // the load returned false.
        EXPECT_TRUE(LoadInto(*record));
        return record;
    }
};

TEST_F(SaveDocumentEdgeCasesTest, LenientReadersConvertWhatTheyCan) {
    struct Case {
        const char* content;
        int level;
        int vitality;
        BigRational money;
    };
    // The level reader converts: the text "7" and the number 7.0 both give 7. The stat reader
    // takes 3 but leaves 0 for 3.5 and for "3". Money needs its object form with the unscaled
    // digits present; given "25" and the scale "1" as text, it reads 25 / 10 = 2.5. Whatever does
    // not fit falls back without a log entry.
    const Case cases[] = {
        {R"({"level": "7"})", 7, 0, 0},
        {R"({"level": 7.0})", 7, 0, 0},
        {R"({"level": true})", 1, 0, 0},
        {R"({"stat_vitality": 3})", 1, 3, 0},
        {R"({"stat_vitality": 3.5})", 1, 0, 0},
        {R"({"stat_vitality": "3"})", 1, 0, 0},
        {R"({"money": {"scale": 2}})", 1, 0, 0},
        {R"({"money": 3})", 1, 0, 0},
        {R"({"money": null})", 1, 0, 0},
        {R"({"money": {"unscaledValueStr": "25", "scale": "1"}})", 1, 0, BigRational("2.5")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Created inside the loop, so entries of one case cannot count against the next.
        Engine::LogCapture log;
        const std::unique_ptr<GameState> record = LoadContent(c.content);
        EXPECT_EQ(record->Level, c.level);
        EXPECT_EQ(record->Vitality().Value, c.vitality);
        EXPECT_EQ(record->Money, c.money);
        // The streamed message is evaluated only when the expectation fails, so front() is not
        // called on an empty list.
        EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    }
}

TEST_F(SaveDocumentEdgeCasesTest, UnknownSingleReferenceReadsAsNoItem) {
    const std::unique_ptr<GameState> record =
        LoadContent(R"({"current_job": "lion_tamer", "new_business_to_check": "food_truck"})");
    // An unknown ID in a single reference gives a null pointer and the load still succeeds; the
    // known ID in the same document is resolved as usual.
    EXPECT_EQ(record->Job, nullptr);
    EXPECT_EQ(record->NewBusinessToCheck, configuration->FindBusiness("food_truck"));
}

// A value that cannot be read leaves that member alone as constructed; the rest is read.
TEST_F(SaveDocumentEdgeCasesTest, MemberThatFailsKeepsItsValueAndLogsTheException) {
    struct Case {
        const char* content;
        const char* logged;
    };
    // Each case pairs one bad member with "experience": 12, which shows that reading goes on after
    // the failure. The category keys "0" and "Easy" name the same category, hence the repeat, and
    // 99999999999 is above 2147483647, the largest 32-bit int.
    const Case cases[] = {
        {R"({"level": null, "experience": 12})", ""},
        {R"({"level": {"a": 1}, "experience": 12})", ""},
        {R"({"tasks": [{"ID": "x", "LifeGamesReward": 1, "Description": "", "Category": 0, "Claimed": false,
            "taskImplementation": {"Type": "fly_to_moon"}}], "experience": 12})",
         "Unsupported task type: fly_to_moon"},
        {R"({"stock_buy_history": [["SUNF"]], "experience": 12})", ""},
        {R"({"completed_tasks_per_category": {"0": 1, "9": 2}, "experience": 12})", ""},
        {R"({"completed_tasks_per_category": {"0": 1, "Easy": 2}, "experience": 12})", "repeats"},
        {R"({"stat_charisma": 99999999999, "experience": 12})", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        Engine::LogCapture log;
        const std::unique_ptr<GameState> record = LoadContent(c.content);
        EXPECT_EQ(record->Level, 1);
        EXPECT_TRUE(record->Tasks.empty());
        EXPECT_TRUE(record->StockBuyHistory.empty());
        // The good entry "0": 1 is not kept either: when a key in this dictionary cannot be read,
        // the whole member stays as constructed.
        EXPECT_TRUE(record->CompletedTasksPerCategory.Dictionary().Empty());
        EXPECT_EQ(record->FoodStorage.GetAmount(configuration->FindFood("apple")), 0);
        EXPECT_EQ(record->Charisma().Value, 0);
        EXPECT_EQ(record->Experience, 12);
        // One bad member gives exactly one exception entry, however many other values the document
        // holds.
        EXPECT_EQ(log.Count(LogLevel::Exception), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Exception, c.logged));
    }
}

TEST_F(SaveDocumentEdgeCasesTest, MissingKeysKeepTheConstructedValues) {
    const std::unique_ptr<GameState> record = LoadContent(R"({"level": 4})");
    // The document holds only the level, so these two values come from the constructor of the
    // record.
    EXPECT_FALSE(record->Dead.Value());
    EXPECT_EQ(record->FridgeLevel.Value(), 1);
    EXPECT_EQ(record->Level, 4);
}

TEST_F(SaveDocumentEdgeCasesTest, UnknownExtraKeyIsKeptAcrossSaves) {
    Engine::LogCapture log;
    const std::unique_ptr<GameState> record = LoadContent(R"({"from_a_later_version": {"x": [1, 2]}, "level": 3})");
    // The second save shows that the extra key is carried along in the document the save system
    // holds, and not just copied over once.
    saveSystem->Save(*record);
    saveSystem->Save(*record);
    EXPECT_TRUE(log.Entries().empty());
    const Engine::JsonObject content = StoredContent();
    EXPECT_EQ(content.At("from_a_later_version"), JsonValue::Parse(R"({"x": [1, 2]})"));
    // The extra key stood first in the loaded document and stays there; keys the document lacked
    // do not push in front of it.
    EXPECT_EQ(content.Entries().front().key, "from_a_later_version");
    EXPECT_EQ(content.At("level"), JsonValue(3));
}

TEST_F(SaveDocumentEdgeCasesTest, EmptyTextAndNonObjectsAreNoSave) {
    // Covers empty and blank text, valid JSON that is no object, and JSON that breaks off. The
    // load reports false for each of them and leaves the record at level 1.
    for (const char* text : {"", "[]", "   ", "42", "{\"metadata\":"}) {
        SCOPED_TRACE(text);
        Store(text);
        std::unique_ptr<GameState> record = FreshRecord();
        EXPECT_FALSE(LoadInto(*record));
        EXPECT_EQ(record->Level, 1);
    }
}

TEST_F(SaveDocumentEdgeCasesTest, UnreadableTextIsKeptAsideBeforeTheFirstSave) {
    // The two closing braces are missing, so the text as a whole does not parse even though a
    // level can be seen in it.
    Store("{\"metadata\": {\"version\": 1}, \"content\": {\"level\": 9");
    std::unique_ptr<GameState> record = FreshRecord();
    ASSERT_FALSE(LoadInto(*record));
    // Capturing starts after the load, so the error found below was logged by Save.
    Engine::LogCapture log;
    saveSystem->Save(*record);
    EXPECT_EQ(Stored("brindlewood_save_file.unreadable"),
              "{\"metadata\": {\"version\": 1}, \"content\": {\"level\": 9");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "brindlewood_save_file.unreadable"));
    // The new document holds the record's own level; the 9 survives only in the copy.
    EXPECT_EQ(StoredContent().At("level"), JsonValue(1));
}

TEST_F(SaveDocumentEdgeCasesTest, AnyVersionLoadsAndIsWrittenBackAsTheCurrentOne) {
    // A higher version, a version that is no number, and metadata that is no object at all. None
    // of them stops the load, and the save replaces the metadata whole, so the extra "x" is gone
    // as well.
    for (const char* metadata : {R"({"version": 5, "x": 1})", R"({"version": "five"})", "7", "null"}) {
        SCOPED_TRACE(metadata);
        Store(WithContent(R"({"level": 6})", metadata));
        std::unique_ptr<GameState> record = FreshRecord();
        ASSERT_TRUE(LoadInto(*record));
        EXPECT_EQ(record->Level, 6);
        saveSystem->Save(*record);
        EXPECT_EQ(StoredDocument().At("metadata"), JsonValue::Parse(R"({"version": 1})"));
    }
}

TEST_F(SaveDocumentEdgeCasesTest, ContentThatIsNoObjectReadsAsEmpty) {
    Store(R"({"metadata": {"version": 1}, "content": [1]})");
    std::unique_ptr<GameState> record = FreshRecord();
    // Unlike a document that is itself no object, this one counts as a save: the load reports true
    // and the members keep their constructed values.
    EXPECT_TRUE(LoadInto(*record));
    EXPECT_EQ(record->Level, 1);
}

TEST_F(SaveDocumentEdgeCasesTest, CleanLoadIgnoresTheStoredDocument) {
    Store(WithContent(R"({"level": 6})"));
    std::unique_ptr<GameState> record = FreshRecord();
    // With the clean flag set, the load reports false although a readable document is stored, and
    // the next save writes level 1 over the stored 6.
    EXPECT_FALSE(LoadInto(*record, true));
    EXPECT_EQ(record->Level, 1);
    saveSystem->Save(*record);
    EXPECT_EQ(StoredContent().At("level"), JsonValue(1));
}

TEST_F(SaveDocumentEdgeCasesTest, ClearDeletesTheStoredDocumentAndPrintShowsTheHeldOne) {
    Engine::LogCapture log;
    saveSystem->Print();
    // Before the first load or save the system holds no document, which prints as null.
    EXPECT_EQ(log.Entries().back().message, "null");
    std::unique_ptr<GameState> record = FreshRecord();
    saveSystem->Save(*record);
    saveSystem->Clear();
    EXPECT_FALSE(Stored());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Cleared prefs key: brindlewood_save_file"));
    saveSystem->Print();
    // Clear empties the store but not the document held in memory, so Print still shows an object.
    EXPECT_EQ(log.Entries().back().message.substr(0, 1), "{");
    saveSystem->Save(*record);
    EXPECT_TRUE(Stored());
}

TEST_F(SaveDocumentEdgeCasesTest, HapticsSwitchIsReadOnlyFromABooleanAndRoundTripsWithoutASwitch) {
    std::unique_ptr<GameState> record = LoadContent(R"({"haptics_enabled": false})");
    saveSystem->Save(*record);
    EXPECT_EQ(StoredContent().At("haptics_enabled"), JsonValue(false));

    bool enabled = true;
    // Both functions capture the local by reference, so it has to outlive the loads and saves
    // below. Loading calls the setter and saving calls the getter.
    saveSystem->SetHapticsSwitch({[&enabled] { return enabled; }, [&enabled](bool on) { enabled = on; }});
    record = LoadContent(R"({"haptics_enabled": "false"})");
    // The text "false" is not a boolean, so the switch stays on.
    EXPECT_TRUE(enabled);
    record = LoadContent(R"({"haptics_enabled": false})");
    EXPECT_FALSE(enabled);
    // Turned on again after the load, so that a saved true can only come from asking the switch at
    // save time and not from the false that was loaded.
    enabled = true;
    saveSystem->Save(*record);
    EXPECT_EQ(StoredContent().At("haptics_enabled"), JsonValue(true));
}

class SaveMemberTableTest : public GameSaveTest {
protected:
    // Adds another save system on the same store with its own member table, so documents stored by
    // the fixture are visible to it and its saves can be read back the usual way.
    GameSaveSystem& SaveSystemWith(std::vector<GameSaveSystem::Member> members) {
        return driver.GetScene().CreateObject("OtherSaves").AddComponent<GameSaveSystem>(store, std::move(members));
    }
};

TEST_F(SaveMemberTableTest, DuplicateKeyDeclarationStopsSaveAndLoad) {
    std::vector<GameSaveSystem::Member> members = GameSaveSystem::GetSaveableMembers();
    // The index relies on the table order: money, total_earned_money, dead and death_penalty_money
    // take 0 to 3.
    members.push_back(members[4]); // "level" a second time
    GameSaveSystem& saves = SaveSystemWith(members);
    Store(WithContent(R"({"level": 6})"));
    std::unique_ptr<GameState> record = FreshRecord();
    bool loaded = false;

    // The inner handler checks the message and then rethrows, since the outer macro has to see the
    // exception itself to pass.
    EXPECT_THROW(
        try { saves.LoadInto(*record, *configuration, loaded, false); } catch (const std::logic_error& error) {
            EXPECT_STREQ(error.what(), "Duplicate SaveAttribute ID found: level in GameState");
            throw;
        },
        std::logic_error);
    EXPECT_EQ(record->Level, 1);
    EXPECT_THROW(saves.Save(*record), std::logic_error);
    // The duplicate is found before anything is written, so the stored text is unchanged.
    EXPECT_EQ(Stored(), WithContent(R"({"level": 6})"));
}

TEST_F(SaveMemberTableTest, TheRecordsOwnKeysAreUnique) {
    EXPECT_NO_THROW(GameSaveSystem::ValidateIDsUnique(GameSaveSystem::GetSaveableMembers()));
    // A first save writes 61 keys, so six of them are written outside this table. Adding or
    // removing a member changes this count.
    EXPECT_EQ(GameSaveSystem::GetSaveableMembers().size(), 55u);
}

TEST_F(SaveMemberTableTest, MemberThatFailsToWriteKeepsItsEarlierTokenAndTheRestIsWritten) {
    std::vector<GameSaveSystem::Member> members = GameSaveSystem::GetSaveableMembers();
    // Only the getter is replaced, so the level still loads normally and the failure appears on
    // saving.
    members[4].getValue = [](const GameState&, const Quelt::SaveSystem::CustomJsonConverter&) -> JsonValue {
        throw Engine::JsonError("level is out of order");
    };
    GameSaveSystem& saves = SaveSystemWith(members);
    Store(WithContent(R"({"level": 6, "experience": 3})"));
    std::unique_ptr<GameState> record = FreshRecord();
    bool loaded = false;
    saves.LoadInto(*record, *configuration, loaded, false);
    // Differs from the loaded 3, so the 40 found below proves that members after the failing one
    // are written.
    record->Experience = 40;
    Engine::LogCapture log;

    saves.Save(*record);

    EXPECT_TRUE(log.Contains(LogLevel::Exception, "level is out of order"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Error serializing ID: level - level is out of order"));
    // The token from the loaded document stays in place of the value that could not be written.
    EXPECT_EQ(StoredContent().At("level"), JsonValue(6));
    EXPECT_EQ(StoredContent().At("experience"), JsonValue(40));
    EXPECT_EQ(StoredContent().At("haptics_enabled"), JsonValue(true));
}

} // namespace
} // namespace SaveSystemTests
