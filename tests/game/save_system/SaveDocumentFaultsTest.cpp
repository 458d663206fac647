/*
 * Checks how much of a save survives when parts of it cannot be read. An entry naming an unknown
 * item is dropped alone with a warning, while a member that fails as a whole makes the next save
 * first copy the stored document aside under a second key. The tests load through the fixture,
 * then save and look at both keys, so the copy has to be checked before and after the first Save.
 */
#include "GameSaveFixture.hpp"
#include "engine/log/LogCapture.hpp"

#include <string>
#include <vector>

namespace SaveSystemTests {
namespace {

using Engine::JsonValue;
using Engine::LogLevel;
using Quelt::GameState;
using Quelt::SaveSystem::GameSaveSystem;

class SaveDocumentFaultsTest : public GameSaveTest {};

// The game data no longer has some item a save names inside a container: only that entry goes.
TEST_F(SaveDocumentFaultsTest, EntriesNamingItemsNoLongerConfiguredAreDroppedAlone) {
    // Each container mixes unknown IDs with known ones, so a test that finds the known ones shows
    // that the container itself was read.
    Store(R"({"metadata": {"version": 1}, "content": {
        "owned_stock_shares": {"GONE": 5, "SUNF": 7},
        "food_storage": {"apple": 2, "durian": 9},
        "educations_started_state": {"alchemy": true, "trades": true},
        "books_progress": {"lost_scroll": 2, "pocket_dictionary": 1},
        "owned_transports": ["skateboard", "hoverboard", null, "bicycle"],
        "stock_buy_history": [["GONE", 1.5], ["SUNF", 2.5]]
    }})");
    std::unique_ptr<GameState> record = FreshRecord();
    Engine::LogCapture log;

    ASSERT_TRUE(LoadInto(*record));

    const Quelt::GameConfiguration& c = *configuration;
    EXPECT_EQ(record->OwnedStockShares.Dictionary().Count(), 1u);
    EXPECT_EQ(record->OwnedStockShares.GetValue(c.FindStock("SUNF")), Engine::BigInteger(7));
    EXPECT_EQ(record->FoodStorage.Storage().Count(), 1u);
    EXPECT_EQ(record->FoodStorage.GetAmount(c.FindFood("apple")), 2);
    EXPECT_EQ(record->EducationsStartedState.Dictionary().Count(), 1u);
    EXPECT_EQ(record->BooksProgress().Count(), 1u);
    // The unknown ID and the null are removed without leaving a gap, and the remaining transports
    // keep their order.
    EXPECT_EQ(record->OwnedTransports,
              (std::vector<const Quelt::Transport*>{c.FindTransport("skateboard"), c.FindTransport("bicycle")}));
    ASSERT_EQ(record->StockBuyHistory.size(), 1u);
    EXPECT_EQ(record->StockBuyHistory.front().first, c.FindStock("SUNF"));

    EXPECT_EQ(log.Count(LogLevel::Exception), 0u);
    // One warning for each dropped entry: two from owned_transports and one from each of the other
    // five containers.
    EXPECT_EQ(log.Count(LogLevel::Warning), 7u);
    for (const char* expected :
         {R"(Save key "owned_stock_shares": no stock has the ID "GONE" any more; that entry was dropped)",
          R"(Save key "food_storage": no food has the ID "durian")",
          R"(Save key "educations_started_state": no education has the ID "alchemy")",
          R"(Save key "books_progress": no book has the ID "lost_scroll")",
          R"(Save key "owned_transports": no transport has the ID "hoverboard")",
          R"(Save key "owned_transports": no transport has the ID null)",
          R"(Save key "stock_buy_history": no stock has the ID "GONE")"}) {
        EXPECT_TRUE(log.Contains(LogLevel::Warning, expected)) << expected;
    }

    // Dropping entries is no failure of the member: nothing is kept aside.
    saveSystem->Save(*record);
    EXPECT_FALSE(Stored("brindlewood_save_file.unreadable"));
}

TEST_F(SaveDocumentFaultsTest, StoredDocumentIsKeptAsideBeforeTheFirstSaveAfterAMemberFailed) {
    // The null level makes one member fail. The spacing and the 1e3 form would be likely to change
    // if the document were parsed and written again, so they show whether the copy is the original
    // text.
    const std::string original =
        R"({"metadata": {"version": 1}, "content": {"level": null, "experience": 12, "stat_stamina": 1e3}})";
    Store(original);
    std::unique_ptr<GameState> record = FreshRecord();
    Engine::LogCapture log;
    ASSERT_TRUE(LoadInto(*record));
    // Loading alone makes no copy; it is made by the first save, before the stored document is
    // overwritten.
    EXPECT_FALSE(Stored("brindlewood_save_file.unreadable"));
    // Drops the entries of the load, so the errors matched below come from Save.
    log.Clear();

    saveSystem->Save(*record);

    EXPECT_EQ(Stored("brindlewood_save_file.unreadable"), original);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "brindlewood_save_file.unreadable"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "level"));
    EXPECT_EQ(StoredContent().At("level"), JsonValue(1));

    // Kept once: later saves of the session leave the copy as it is.
    log.Clear();
    // A marker in place of the copy: a second backup would overwrite it and be noticed.
    Store("{}", "brindlewood_save_file.unreadable");
    saveSystem->Save(*record);
    EXPECT_EQ(Stored("brindlewood_save_file.unreadable"), "{}");
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
}

TEST_F(SaveDocumentFaultsTest, NextLoadWithoutFailuresKeepsNothingAside) {
    const Engine::LogCapture quiet;
    Store(R"({"metadata": {"version": 1}, "content": {"level": null}})");
    std::unique_ptr<GameState> record = FreshRecord();
    LoadInto(*record);
    // The first load failed on the null level, but this second one reads without failure. Only the
    // latest load decides whether the next save keeps a copy.
    Store(R"({"metadata": {"version": 1}, "content": {"level": 3}})");
    record = FreshRecord();
    LoadInto(*record);
    saveSystem->Save(*record);
    EXPECT_FALSE(Stored("brindlewood_save_file.unreadable"));
}

} // namespace
} // namespace SaveSystemTests
