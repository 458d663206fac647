/*
 * Pins down the save format in both directions. A complete hand-written document is loaded and
 * compared value by value, a fresh record is saved and its keys compared with a fixed list, and a
 * full round trip through a second save system must reproduce the same content. The document text
 * and the key list are shared by several tests and have to be changed together when a key is
 * added. The haptics setting is not read from the record but through a switch, so the tests set
 * that switch before loading or saving.
 */
#include "GameSaveFixture.hpp"
#include "engine/haptics/Haptics.hpp"
#include "engine/log/LogCapture.hpp"
#include "game/tasks/GameTask.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace SaveSystemTests {
namespace {

using Engine::DateTime;
using Engine::Decimal;
using Engine::JsonValue;
using Quelt::BigRational;
using Quelt::GameState;
using Quelt::TaskCategory;
using Quelt::SaveSystem::GameSaveSystem;

// A document as a player's game writes it: every key, money in both forms, dates with seven fraction
// digits, tasks of four kinds.
constexpr std::string_view HandWrittenDocument = R"({
    "metadata": {"version": 1},
    "content": {
        "money": {"unscaledValueStr": "123456789012345678901234567890", "scale": 2},
        "total_earned_money": {"unscaledValueStr": "987654321098765432109876543210", "scale": 0},
        "dead": true,
        "death_penalty_money": {"unscaledValueStr": "-5", "scale": 1},
        "level": 17,
        "experience": 4321,
        "core_tutorial_finished": true,
        "tasks": [
            {"ID": "work_20", "LifeGamesReward": 5, "Description": "Work 20 times", "Category": 0, "Claimed": false,
             "Completed": false, "Progress": 0.05,
             "taskImplementation": {"Type": "work_x_times", "requiredCount": 20, "progress": 1}},
            {"ID": "eat_apples", "LifeGamesReward": 8, "Description": "Eat 3 apples", "Category": 1, "Claimed": true,
             "Completed": false, "Progress": 0.6666667,
             "taskImplementation": {"Type": "eat_x_food", "food_id": "apple", "eats_required": 3, "eat_progress": 2}},
            {"ID": "shares", "LifeGamesReward": 12, "Description": "Buy shares", "Category": 2, "Claimed": false,
             "Completed": false, "Progress": 0,
             "taskImplementation": {"Type": "buy_x_shares", "stock_id": "SUNF",
                                    "required_gain": "50000000000000000000000", "current_gain": "7"}},
            {"ID": "ad", "LifeGamesReward": 3, "Description": "Watch an ad", "Category": 3, "Claimed": false,
             "Completed": true, "Progress": 1,
             "taskImplementation": {"Type": "watch_ad", "Completed": true}}
        ],
        "tasks_reset_time": "2026-03-01T08:30:15.1234567Z",
        "ad_task_reset_time": "2026-03-01T09:00:00.0000001Z",
        "new_tasks_not_noticed": true,
        "completed_tasks_per_category": {"0": 3, "2": 1},
        "task_category_allowed_refresh": {"1": true, "3": false},
        "current_job": "barista",
        "job_experience": 250,
        "highest_unlocked_job": "barista",
        "new_job_to_check": null,
        "deposited_money": {"unscaledValueStr": "500000", "scale": 3},
        "deposit_level": 4,
        "owned_stock_shares": {"SUNF": 123456789012345678901234567890, "IRBR": 12},
        "total_stocks_bought_value": {"SUNF": {"UnscaledValue": 123456789012345678901234567890, "Scale": 3}},
        "stock_buy_history": [["SUNF", 12.5], ["IRBR", 13.25]],
        "stock_sell_history": [["IRBR", 14.0]],
        "health": {"CurrentValue": 80, "MinValue": 0, "MaxValue": 120},
        "energy": {"CurrentValue": 45, "MinValue": 0, "MaxValue": 110},
        "hunger": {"CurrentValue": 90, "MinValue": 0, "MaxValue": 100},
        "food_storage": {"apple": 4, "bread_roll": 2},
        "books_storage": {"pocket_dictionary": 1},
        "owned_transports": ["skateboard", "bicycle"],
        "bed_level": 3,
        "fridge_level": 2,
        "bookshelf_level": 1,
        "vitality_train_station_level": 2,
        "stamina_train_station_level": 3,
        "resilience_train_station_level": 4,
        "vitality_training_progress": 5,
        "stamina_training_progress": 6,
        "resilience_training_progress": 7,
        "educations_degree_levels": {"culinary_arts": 2},
        "educations_experiences": {"culinary_arts": 40, "trades": 10},
        "educations_started_state": {"trades": true},
        "new_education_to_check": "trades",
        "businesses_started": {"lemonade_stand": true},
        "businesses_owned_locations": {"lemonade_stand": 3},
        "businesses_owned_employees": {"lemonade_stand": 9},
        "businesses_levels": {"lemonade_stand": 2},
        "businesses_business_points": {"lemonade_stand": 77},
        "businesses_total_earned": {"lemonade_stand": {"UnscaledValue": 4200, "Scale": 2}},
        "new_business_to_check": "food_truck",
        "last_money_evaluation_time": "2026-03-02T10:11:12.9999999Z",
        "last_interest_evaluation_time": "2026-03-02T10:11:13Z",
        "first_game_launch_time": "2025-12-24T18:00:00.5000000Z",
        "life_gems": 9000000000,
        "prestige_level": 2,
        "books_progress": {"pocket_dictionary": 3, "etiquette_basics": 1},
        "stat_vitality": 4,
        "stat_stamina": 5,
        "stat_resilience": 6,
        "stat_intelligence": 7,
        "stat_charisma": 8,
        "haptics_enabled": false
    }
})";

class SaveDocumentTest : public GameSaveTest {};

// Compares each key with a value worked out by hand from the text above, so a reader that drops,
// rounds or swaps a value shows up here even if the writer makes the matching mistake.
TEST_F(SaveDocumentTest, HandWrittenDocumentLoadsEveryValueAsWritten) {
    Store(HandWrittenDocument);
    std::unique_ptr<GameState> loaded = FreshRecord();
    GameState& s = *loaded;
    const Quelt::GameConfiguration& c = *configuration;
    // Starts as true because the document says false; the last check can then only pass if the
    // load called the setter.
    bool hapticsSet = true;
    saveSystem->SetHapticsSwitch({[] { return true; }, [&hapticsSet](bool on) { hapticsSet = on; }});
    Engine::LogCapture log;

    // The checks below index into lists and follow pointers, so a failed load ends the test here.
    ASSERT_TRUE(LoadInto(s));

    // The document is complete and its IDs are all configured, so the load must not log anything
    // at all. The message is built only on failure, when there is an entry to show.
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
    // The scale counts decimal places: these 30 digits with scale 2 end in ...5678.90. A double
    // holds about 17 significant digits, so the value is compared exactly.
    EXPECT_EQ(s.Money, BigRational("123456789012345678901234567890", 2));
    EXPECT_EQ(s.TotalEarnedMoney.Value(), BigRational("987654321098765432109876543210", 0));
    EXPECT_TRUE(s.Dead.Value());
    // An unscaled -5 with scale 1 is -5 / 10 = -0.5.
    EXPECT_EQ(s.UnresolvedDeathPenaltyMoney.Value(), BigRational("-0.5"));
    EXPECT_EQ(s.Level, 17);
    EXPECT_EQ(s.Experience, 4321);
    EXPECT_TRUE(s.CoreTutorialFinished.Value());

    // Stops the test when the count is wrong, as the loop and the lines after it index up to 3.
    ASSERT_EQ(s.Tasks.size(), 4u);
    // Listed in document order. The tasks there have the categories 0 to 3 in the same order, so
    // one index serves for both the type and the category.
    const std::vector<std::string> types{"work_x_times", "eat_x_food", "buy_x_shares", "watch_ad"};
    for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(s.Tasks[i]->TaskImplementation().Type(), types[i]);
        EXPECT_EQ(s.Tasks[i]->Category(), static_cast<TaskCategory>(i));
    }
    EXPECT_EQ(s.Tasks[1]->ID(), "eat_apples");
    EXPECT_EQ(s.Tasks[1]->LifeGamesReward(), 8);
    EXPECT_EQ(s.Tasks[1]->Description(), "Eat 3 apples");
    EXPECT_TRUE(s.Tasks[1]->Claimed);
    // Expected from the task's own counters, 2 of 3 eaten, which agrees with the 0.6666667 written
    // beside them. The comparison allows for float rounding.
    EXPECT_FLOAT_EQ(s.Tasks[1]->Progress(), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(s.Tasks[0]->Progress(), 1.0f / 20.0f);

    // The last argument counts units of 100 nanoseconds, so the fraction .1234567 is 1234567.
    EXPECT_EQ(s.TasksResetTime, DateTime(2026, 3, 1, 8, 30, 15, 1234567));
    // The smallest step the format can hold: .0000001 is a single unit and would vanish at
    // microsecond precision.
    EXPECT_EQ(s.AdTaskResetTime, DateTime(2026, 3, 1, 9, 0, 0, 1));
    EXPECT_TRUE(s.NewTasksNotNoticed);
    // The keys are the category numbers as text: "0" is Easy and "2" is Hard.
    EXPECT_EQ(s.CompletedTasksPerCategory.GetValue(TaskCategory::Easy), 3);
    EXPECT_EQ(s.CompletedTasksPerCategory.GetValue(TaskCategory::Hard), 1);
    // A category the document does not name must not be added with a zero.
    EXPECT_FALSE(s.CompletedTasksPerCategory.Dictionary().Contains(TaskCategory::Medium));
    EXPECT_TRUE(s.TaskCategoryAllowedRefresh.GetValue(TaskCategory::Medium));
    // The stored value is false, so the presence of the key is checked; the value alone might not
    // tell a stored false from a missing entry.
    EXPECT_TRUE(s.TaskCategoryAllowedRefresh.Dictionary().Contains(TaskCategory::Ad));
    EXPECT_EQ(s.Job, c.FindJob("barista"));
    EXPECT_EQ(s.JobExperience, 250);
    EXPECT_EQ(s.HighestUnlockedJob, c.FindJob("barista"));
    EXPECT_EQ(s.NewJobToCheck, nullptr);
    // 500000 with scale 3 is 500000 / 1000 = 500, and it equals the plain 500 whatever the scale
    // it was written with.
    EXPECT_EQ(s.DepositedMoney.Value(), BigRational("500"));
    EXPECT_EQ(s.DepositLevel.Value(), 4);

    const Quelt::Stock* sunf = c.FindStock("SUNF");
    const Quelt::Stock* irbr = c.FindStock("IRBR");
    // A bare JSON number of 30 digits, far beyond 64 bits. Comparing the text shows that no digit
    // was lost on the way through the parser.
    EXPECT_EQ(s.OwnedStockShares.GetValue(sunf).ToString(), "123456789012345678901234567890");
    EXPECT_EQ(s.OwnedStockShares.GetValue(irbr), Engine::BigInteger(12));
    EXPECT_EQ(s.TotalStocksBoughtValue.GetValue(sunf), BigRational("123456789012345678901234567890", 3));
    // Guards front() and back(), which are undefined on an empty vector.
    ASSERT_EQ(s.StockBuyHistory.size(), 2u);
    // Parsed from text so that the expected price is a decimal from the start and does not pass
    // through a double.
    EXPECT_EQ(s.StockBuyHistory.front(), GameState::StockTrade(sunf, *Decimal::TryParse("12.5")));
    EXPECT_EQ(s.StockBuyHistory.back(), GameState::StockTrade(irbr, *Decimal::TryParse("13.25")));
    ASSERT_EQ(s.StockSellHistory.size(), 1u);
    // The document writes 14.0, which has to equal the integer 14.
    EXPECT_EQ(s.StockSellHistory.front(), GameState::StockTrade(irbr, Decimal(14)));

    EXPECT_EQ(s.Health.CurrentValue, 80);
    EXPECT_EQ(s.Health.MaxValue, 120);
    EXPECT_EQ(s.Energy.CurrentValue, 45);
    EXPECT_EQ(s.Energy.MaxValue, 110);
    EXPECT_EQ(s.Hunger.CurrentValue, 90);
    EXPECT_EQ(s.Hunger.MinValue, 0);
    EXPECT_EQ(s.FoodStorage.GetAmount(c.FindFood("apple")), 4);
    EXPECT_EQ(s.FoodStorage.GetAmount(c.FindFood("bread_roll")), 2);
    EXPECT_EQ(s.BooksStorage.GetAmount(c.FindBook("pocket_dictionary")), 1);
    // Vector equality includes the order, so the transports must come back in the order of the
    // document.
    EXPECT_EQ(s.OwnedTransports,
              (std::vector<const Quelt::Transport*>{c.FindTransport("skateboard"), c.FindTransport("bicycle")}));
    EXPECT_EQ(s.BedLevel, 3);
    EXPECT_EQ(s.FridgeLevel.Value(), 2);
    EXPECT_EQ(s.BookshelfLevel.Value(), 1);
    EXPECT_EQ(s.VitalityTrainStationLevel.Value(), 2);
    EXPECT_EQ(s.StaminaTrainStationLevel.Value(), 3);
    EXPECT_EQ(s.ResilienceTrainStationLevel.Value(), 4);
    EXPECT_EQ(s.VitalityTrainingProgress.Value(), 5);
    EXPECT_EQ(s.StaminaTrainingProgress.Value(), 6);
    EXPECT_EQ(s.ResilienceTrainingProgress.Value(), 7);

    const Quelt::Education* culinary = c.FindEducation("culinary_arts");
    const Quelt::Education* trades = c.FindEducation("trades");
    EXPECT_EQ(s.EducationsDegreeLevels.GetValue(culinary), 2);
    EXPECT_EQ(s.EducationsExperiences.GetValue(culinary), 40);
    EXPECT_EQ(s.EducationsExperiences.GetValue(trades), 10);
    // Only trades is marked as started in the document, while both educations have experience.
    EXPECT_TRUE(s.EducationsStartedState.GetValue(trades));
    EXPECT_EQ(s.NewEducationToCheck, trades);

    const Quelt::Business* lemonade = c.FindBusiness("lemonade_stand");
    EXPECT_TRUE(s.BusinessesStarted.GetValue(lemonade));
    EXPECT_EQ(s.BusinessesOwnedLocations.GetValue(lemonade), 3);
    EXPECT_EQ(s.BusinessesOwnedEmployees.GetValue(lemonade), 9);
    EXPECT_EQ(s.BusinessesLevels.GetValue(lemonade), 2);
    EXPECT_EQ(s.BusinessesBusinessPoints.GetValue(lemonade), 77);
    // The dictionary form of money uses UnscaledValue as a bare number: 4200 with scale 2 is 42.
    EXPECT_EQ(s.BusinessesTotalEarned.GetValue(lemonade), BigRational("42"));
    EXPECT_EQ(s.NewBusinessToCheck, c.FindBusiness("food_truck"));
    // The largest fraction that fits in seven digits; any rounding would carry it into second 13.
    EXPECT_EQ(s.LastMoneyEvaluationTime, DateTime(2026, 3, 2, 10, 11, 12, 9999999));
    // Written without a fraction, which reads as zero units.
    EXPECT_EQ(s.LastInterestEvaluationTime, DateTime(2026, 3, 2, 10, 11, 13));
    // Half a second is 5000000 units of 100 nanoseconds.
    EXPECT_EQ(s.FirstGameLaunchTime, DateTime(2025, 12, 24, 18, 0, 0, 5000000));
    // Above 4294967295, so it would not survive a 32-bit integer.
    EXPECT_EQ(s.LifeGems.Value(), 9000000000);
    EXPECT_EQ(s.PrestigeLevel.Value(), 2);
    // Books in progress are separate from books in storage: etiquette_basics has progress here but
    // does not appear in books_storage.
    EXPECT_EQ(s.GetBookProgress(c.FindBook("pocket_dictionary")), 3);
    EXPECT_EQ(s.GetBookProgress(c.FindBook("etiquette_basics")), 1);

    // The five stats have different values, 4 to 8, so two stats mixed up by the reader would be
    // noticed.
    EXPECT_EQ(s.Vitality().Value, 4);
    EXPECT_EQ(s.Stamina().Value, 5);
    EXPECT_EQ(s.Resilience().Value, 6);
    EXPECT_EQ(s.Intelligence().Value, 7);
    EXPECT_EQ(s.Charisma().Value, 8);
    EXPECT_FALSE(hapticsSet);
}

// Every key in its first-write order: the record's members, the book progress, then the fixed keys.
const std::vector<std::string> ContentKeys{"money",
                                           "total_earned_money",
                                           "dead",
                                           "death_penalty_money",
                                           "level",
                                           "experience",
                                           "core_tutorial_finished",
                                           "tasks",
                                           "tasks_reset_time",
                                           "ad_task_reset_time",
                                           "new_tasks_not_noticed",
                                           "completed_tasks_per_category",
                                           "task_category_allowed_refresh",
                                           "current_job",
                                           "job_experience",
                                           "highest_unlocked_job",
                                           "new_job_to_check",
                                           "deposited_money",
                                           "deposit_level",
                                           "owned_stock_shares",
                                           "total_stocks_bought_value",
                                           "stock_buy_history",
                                           "stock_sell_history",
                                           "health",
                                           "energy",
                                           "hunger",
                                           "food_storage",
                                           "books_storage",
                                           "owned_transports",
                                           "bed_level",
                                           "fridge_level",
                                           "bookshelf_level",
                                           "vitality_train_station_level",
                                           "stamina_train_station_level",
                                           "resilience_train_station_level",
                                           "vitality_training_progress",
                                           "stamina_training_progress",
                                           "resilience_training_progress",
                                           "educations_degree_levels",
                                           "educations_experiences",
                                           "educations_started_state",
                                           "new_education_to_check",
                                           "businesses_started",
                                           "businesses_owned_locations",
                                           "businesses_owned_employees",
                                           "businesses_levels",
                                           "businesses_business_points",
                                           "businesses_total_earned",
                                           "new_business_to_check",
                                           "last_money_evaluation_time",
                                           "last_interest_evaluation_time",
                                           "first_game_launch_time",
                                           "life_gems",
                                           "prestige_level",
                                           "books_progress",
                                           "stat_vitality",
                                           "stat_stamina",
                                           "stat_resilience",
                                           "stat_intelligence",
                                           "stat_charisma",
                                           "haptics_enabled"};

// Returns the keys in the order in which the object is iterated, so comparing the result with a
// list checks the order and the completeness of the keys at once.
std::vector<std::string> KeysOf(const Engine::JsonObject& object) {
    std::vector<std::string> keys;
    for (const Engine::JsonMember& member : object) {
        keys.push_back(member.key);
    }
    return keys;
}

TEST_F(SaveDocumentTest, FirstLaunchFindsNothingAndTheFirstSaveWritesEveryKeyInOrder) {
    std::unique_ptr<GameState> record = FreshRecord();
    // With nothing stored the load reports false and the record keeps its starting level.
    EXPECT_FALSE(LoadInto(*record));
    EXPECT_EQ(record->Level, 1);

    saveSystem->Save(*record);

    const Engine::JsonObject document = StoredDocument();
    // The metadata comes before the content in the written text.
    EXPECT_EQ(KeysOf(document), (std::vector<std::string>{"metadata", "content"}));
    EXPECT_EQ(document.At("metadata"), JsonValue::Parse(R"({"version": 1})"));
    // No document was loaded, so the order comes from the save system itself and not from keys
    // that were already in place.
    EXPECT_EQ(KeysOf(document.At("content").AsObject()), ContentKeys);
    // An empty reference is written as null; its key is not left out.
    EXPECT_EQ(StoredContent().At("new_job_to_check"), JsonValue());
    // The first 18 characters: a brace, a line break, four spaces, the ten characters of the
    // quoted key, a colon and a space. This fixes the indented layout of the file.
    EXPECT_EQ(Stored()->substr(0, 18), "{\n    \"metadata\": ");
}

// Loads the complete document, changes two values, saves, and loads the result in a second save
// system. Comparing the content written by both covers the members that are not checked one by
// one.
TEST_F(SaveDocumentTest, SaveThenLoadRoundTripsEveryKey) {
    Store(HandWrittenDocument);
    std::unique_ptr<GameState> original = FreshRecord();
    ASSERT_TRUE(LoadInto(*original));
    // Values the hand-written document leaves at their defaults.
    original->SetNewJobToCheck(configuration->FindJob("dishwasher"));
    // A tiny negative amount, -1 with scale 15, which would be lost if money were rounded to cents
    // on the way.
    original->Money = BigRational("-0.000000000000001");
    saveSystem->Save(*original);
    // Taken before the second system saves, because both write to the same store and the later
    // save replaces this document.
    const Engine::JsonObject written = StoredContent();

    // A second save system, as in the next session.
    auto& nextSession = driver.GetScene().CreateObject("NextSaves").AddComponent<GameSaveSystem>(store);
    std::unique_ptr<GameState> restored = FreshRecord();
    bool loaded = false;
    nextSession.LoadInto(*restored, *configuration, loaded, false);
    // Without this stop, a failed load would go on to compare a fresh record with the original.
    ASSERT_TRUE(loaded);
    EXPECT_EQ(restored->Money, original->Money);
    EXPECT_EQ(restored->NewJobToCheck, configuration->FindJob("dishwasher"));
    EXPECT_EQ(restored->Tasks.size(), 4u);
    EXPECT_EQ(restored->TasksResetTime, original->TasksResetTime);
    EXPECT_EQ(restored->TotalStocksBoughtValue.GetValue(configuration->FindStock("SUNF")),
              original->TotalStocksBoughtValue.GetValue(configuration->FindStock("SUNF")));

    // Everything else: the restored record writes the very same content.
    nextSession.Save(*restored);
    // Any member that was lost or altered while loading would be written differently here.
    EXPECT_EQ(StoredContent(), written);
    // The loaded document already had its keys in this order, and saving over it keeps them so.
    EXPECT_EQ(KeysOf(written), ContentKeys);
}

// Fixes the JSON form of each kind of value. A round trip cannot do this, since a reader and a
// writer changed together would still agree while older saves became unreadable.
TEST_F(SaveDocumentTest, ValueFormsOfTheWrittenDocument) {
    std::unique_ptr<GameState> record = FreshRecord();
    const Quelt::GameConfiguration& c = *configuration;
    // A fresh record is filled with just the values whose form is checked; the rest stay as
    // constructed.
    record->Money = BigRational("-0.5");
    record->FridgeLevel = 12;
    record->CompletedTasksPerCategory.SetValue(TaskCategory::Easy, 3);
    record->CompletedTasksPerCategory.SetValue(TaskCategory::Hard, 1);
    record->StockBuyHistory.emplace_back(c.FindStock("SUNF"), *Decimal::TryParse("12.5"));
    record->AddTransport(c.FindTransport("skateboard"));
    record->AddTransport(c.FindTransport("bicycle"));
    record->BusinessesTotalEarned.SetValue(c.FindBusiness("lemonade_stand"), BigRational("1.25"));
    record->TasksResetTime = DateTime(2026, 3, 1, 8, 30, 15, 1234567);
    record->Job = c.FindJob("barista");

    saveSystem->Save(*record);

    const Engine::JsonObject content = StoredContent();
    // Parses the expected text and compares values, so spacing plays no part. A failure prints the
    // key and the JSON found there.
    const auto expect = [&content](const char* key, std::string_view json) {
        EXPECT_EQ(content.At(key), JsonValue::Parse(json)) << key << ": " << content.At(key).Dump();
    };
    // The money member writes its digits as text: -0.5 becomes "-5" with scale 1.
    expect("money", R"({"unscaledValueStr": "-5", "scale": 1})");
    expect("fridge_level", "12");
    // Categories are written as numbers in text form, the form the reader meets in the
    // hand-written document.
    expect("completed_tasks_per_category", R"({"0": 3, "2": 1})");
    // Each trade is a pair of stock ID and price, not an object with named fields.
    expect("stock_buy_history", R"([["SUNF", 12.5]])");
    expect("owned_transports", R"(["skateboard", "bicycle"])");
    // Inside a dictionary an amount has other key names and a bare number: 1.25 becomes 125 with
    // scale 2.
    expect("businesses_total_earned", R"({"lemonade_stand": {"UnscaledValue": 125, "Scale": 2}})");
    // The seven fraction digits are written out in full and the Z marks the time as UTC.
    expect("tasks_reset_time", R"("2026-03-01T08:30:15.1234567Z")");
    expect("current_job", R"("barista")");
    // A record that has not been set up yet has a current value of 0 and the largest 32-bit int as
    // its upper bound.
    expect("health", R"({"CurrentValue": 0, "MinValue": 0, "MaxValue": 2147483647})");
    expect("haptics_enabled", "true");
}

// No switch is set on the save system in this test, so loading and saving must go to the engine's
// own setting.
TEST_F(SaveDocumentTest, HapticsKeyFollowsTheEngineSwitchByDefault) {
    Store(HandWrittenDocument);
    std::unique_ptr<GameState> loaded = FreshRecord();
    // The setting is static and shared by the whole process, so it is given a known value first.
    // True is the opposite of what the document holds, which makes the change by the load visible.
    Engine::Haptics::SetEnabled(true);
    ASSERT_TRUE(LoadInto(*loaded));
    EXPECT_FALSE(Engine::Haptics::Enabled());

    // Differs from the false that was just loaded, so the saved true shows that Save asks the
    // engine and does not write the old token back.
    Engine::Haptics::SetEnabled(true);
    saveSystem->Save(*loaded);
    EXPECT_EQ(StoredContent().At("haptics_enabled"), JsonValue::Parse("true"));
}

} // namespace
} // namespace SaveSystemTests
