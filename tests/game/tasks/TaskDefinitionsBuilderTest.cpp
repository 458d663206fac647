// The task table built from task rows: every shipped row, the description of each kind, and rows
// that fail.
#include "game/tasks/TaskDefinitionsBuilder.hpp"

#include "TaskGameFixture.hpp"
#include "engine/log/LogCapture.hpp"

namespace {

using namespace Quelt;
using Quelt::Testing::TaskGameTest;
using Row = SheetsData::TaskData;

// Rows written by hand in a test resolve their ids against the configuration and rules object that
// SetUp made, so a row such as "apple;3" needs the shipped apple to exist.
class TaskDefinitionsBuilderTest : public TaskGameTest {
protected:
    // Hands the table straight to the test without calling SetTasks, so the table SetUp installed
    // in configuration is not replaced by this helper.
    std::vector<std::shared_ptr<const GameTaskDefinition>> Build(const std::vector<Row>& rows) {
        return TaskDefinitionsBuilder::GetTasksDefinitions(rows, *configuration, *gameplay);
    }
};

TEST_F(TaskDefinitionsBuilderTest, EveryShippedRowBuildsATemplateOfItsKind) {
    // The capture has to exist before Build runs, because failing rows show up only as log entries
    // and missing definitions, not as an exception the test could see.
    Engine::LogCapture log;
    const auto& rows = Sheets().Tasks;
    const auto definitions = Build(rows);
    EXPECT_TRUE(log.Entries().empty());
    // An assertion, not an expectation: the loop below uses one index for both lists and would run
    // past the end of a shorter table.
    ASSERT_EQ(definitions.size(), rows.size());
    // Pairing by index also fixes the order, so definition i must come from row i.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].type + " " + rows[i].parameters);
        EXPECT_EQ(definitions[i]->ID, rows[i].type);
        EXPECT_EQ(definitions[i]->LifeGamesReward, rows[i].lifeCrystalsReward);
        EXPECT_EQ(TaskCategoryName(definitions[i]->Category), rows[i].category);
        const auto task = definitions[i]->CreateTask();
        // The rule names its kind with the same text as the row's type column. That text is also
        // the Type member that the record reader chooses a kind by.
        EXPECT_EQ(task->TaskImplementation().Type(), rows[i].type);
        EXPECT_FALSE(task->Claimed);
    }
}

TEST_F(TaskDefinitionsBuilderTest, EachTaskFromATemplateHasItsOwnRule) {
    // The target is 2 so that a single work event gives 1 / 2 = 0.5, a value that neither an
    // untouched nor a finished task has.
    const auto definitions = Build({{"work_x_times", "2", 1, "Easy"}});
    ASSERT_EQ(definitions.size(), 1u);
    const auto first = definitions[0]->CreateTask();
    const auto second = definitions[0]->CreateTask();
    gameplay->OnWorkPerformed.Raise();
    EXPECT_FLOAT_EQ(first->Progress(), 0.5f);
    // The progress check cannot tell shared rules from separate ones, since one shared rule would
    // also stand at 0.5 after one event. Comparing addresses does.
    EXPECT_NE(&first->TaskImplementation(), &second->TaskImplementation());
}

struct DescriptionCase {
    Row row;
    const char* description;
};

TEST_F(TaskDefinitionsBuilderTest, DescriptionsOfEveryKind) {
    // The deposit rows fix how amounts are read and shown. Commas may group digits and an exponent
    // is accepted, so "1.5e3" is 1500. The text shows whole dollars with halves going up: 1500.75
    // gives 1501, 1500.25 gives 1500 and 2.5 gives 3, not the even 2.
    const DescriptionCase cases[] = {
        {{"work_x_times", "20", 3, "Easy"}, "Work 20 times"},
        {{"upgrade_bed", "", 4, "Easy"}, "Upgrade your bed"},
        {{"upgrade_fridge", "", 4, "Easy"}, "Upgrade your fridge"},
        {{"buy_dumbbell", "", 5, "Easy"}, "Buy a Dumbbell"},
        {{"start_business", "lemonade_stand", 12, "Medium"}, "Start a Lemonade Stand"},
        {{"eat_x_food", "apple;1", 3, "Easy"}, "Eat a Apple"},
        {{"eat_x_food", "apple;3", 3, "Easy"}, "Eat 3 Apples"},
        {{"deposit_x_money", "1500.75", 5, "Easy"}, "Deposit 1501 dollars in Bank"},
        {{"deposit_x_money", "1,500.25", 5, "Easy"}, "Deposit 1500 dollars in Bank"},
        {{"deposit_x_money", "2.5", 5, "Easy"}, "Deposit 3 dollars in Bank"},
        {{"deposit_x_money", "1.5e3", 5, "Easy"}, "Deposit 1500 dollars in Bank"},
        {{"get_x_stat", "stamina;2", 5, "Easy"}, "Get 2 Stamina"},
        {{"buy_x_shares", "SUNF;5", 5, "Easy"}, "Buy 5 shares of Sunleaf Farms"},
        {{"buy_x_shares", "SUNF;1", 5, "Easy"}, "Buy 1 share of Sunleaf Farms"},
        {{"buy_x_books", "pocket_dictionary;2", 5, "Easy"}, "Buy 2 x Pocket Dictionary"},
        {{"buy_x_books", "pocket_dictionary;1", 5, "Easy"}, "Buy a Pocket Dictionary"},
        {{"read_x_books", "3", 5, "Easy"}, "Read 3 Books"},
        {{"read_x_books", "1", 5, "Easy"}, "Read a Book"},
        {{"buy_transport", "bicycle", 12, "Medium"}, "Buy a Bicycle"},
        {{"get_degree", "culinary_arts;2", 30, "Hard"}, "Get a Diploma in Culinary Arts"},
        {{"get_degree", "culinary_arts;9", 30, "Hard"}, "Get a Level 9 in Culinary Arts"},
        {{"get_x_total_employees", "3", 12, "Medium"}, "Get 3 total employees"},
        {{"get_x_total_business_locations", "5", 35, "Hard"}, "Get 5 total business locations"},
        {{"watch_ad", "", 3, "Ad"}, "Watch AD"},
        // Empty pieces are dropped; categories ignore letter case.
        {{"eat_x_food", ";apple;;2;", 3, "eAsY"}, "Eat 2 Apples"},
    };
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(c.row.type + " " + c.row.parameters);
        // A new capture for each case keeps the entries of one row from being counted against the
        // next.
        Engine::LogCapture log;
        const auto definitions = Build({c.row});
        // A row that fails to build is left out of the table, so definitions[0] may be read only
        // after this check.
        ASSERT_EQ(definitions.size(), 1u);
        EXPECT_EQ(definitions[0]->Description, c.description);
        EXPECT_TRUE(log.Entries().empty());
    }
}

struct FailingRowCase {
    Row row;
    // Only a part of the logged message, so a case can leave out the wording around it.
    const char* failure;
};

// A failing row throws nothing out of the builder. It leaves an Exception entry with the reason,
// then an Error entry that names the row.
TEST_F(TaskDefinitionsBuilderTest, FailingRowIsLoggedTwiceAndSkipped) {
    // The number rows mark the limits of parsing. 99999999999 is all digits but does not fit 32
    // bits, so it counts as not a whole number. "inf" and "1e999" have no finite value, and ",500"
    // starts with a separator that is accepted only further inside a number.
    const FailingRowCase cases[] = {
        {{"eat_x_food", "dragon_fruit;2", 3, "Easy"}, "No food with ID: dragon_fruit"},
        {{"fly_to_moon", "", 3, "Easy"}, "Task type: fly_to_moon is not implemented"},
        {{"work_x_times", "20", 3, "Legendary"}, "Task category: Legendary is not a task category"},
        {{"eat_x_food", "apple", 3, "Easy"}, "Task parameter 1 is missing"},
        {{"work_x_times", "twenty", 3, "Easy"}, "Task parameter 0 (\"twenty\") is not a whole number"},
        {{"work_x_times", "99999999999", 3, "Easy"}, "is not a whole number"},
        {{"deposit_x_money", "1.5.5", 3, "Easy"}, "is not a number"},
        {{"deposit_x_money", "inf", 3, "Easy"}, "is not a number"},
        {{"deposit_x_money", ",500", 3, "Easy"}, "is not a number"},
        {{"deposit_x_money", "1e999", 3, "Easy"}, "is not a number"},
        {{"get_x_stat", "luck;2", 3, "Easy"}, "No character stat with ID: luck"},
        {{"get_degree", "alchemy;1", 3, "Hard"}, "No education with ID: alchemy"},
        {{"buy_x_shares", "ZZZZ;1", 3, "Easy"}, "No stock with ID: ZZZZ"},
    };
    for (const FailingRowCase& c : cases) {
        SCOPED_TRACE(c.row.type + " " + c.row.parameters);
        Engine::LogCapture log;
        // The bad row stands between two good ones, so a builder that stopped at the first failure
        // would return one definition and not two.
        const auto definitions = Build({{"work_x_times", "5", 1, "Easy"}, c.row, {"watch_ad", "", 3, "Ad"}});
        ASSERT_EQ(definitions.size(), 2u);
        EXPECT_EQ(definitions[0]->Description, "Work 5 times");
        EXPECT_EQ(definitions[1]->Description, "Watch AD"); // rows after the failing one are still read
        // Exactly two entries also shows that the good rows on both sides logged nothing; the
        // indexing below relies on this count.
        ASSERT_EQ(log.Entries().size(), 2u);
        EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Exception);
        EXPECT_NE(log.Entries()[0].message.find(c.failure), std::string::npos) << log.Entries()[0].message;
        EXPECT_EQ(log.Entries()[1].level, Engine::LogLevel::Error);
        // Compared as a whole, unlike the reason above, so the two spaces before "parameter" are
        // part of the expected text.
        EXPECT_EQ(log.Entries()[1].message,
                  "Error creating task definition for task - type: " + c.row.type + "  parameter: " + c.row.parameters);
    }
}

TEST_F(TaskDefinitionsBuilderTest, RowWithATargetOfZeroGivesACompleteTask) {
    // One row for each way of measuring: a counter of events, a counter for one item, and a total
    // read from the progress record. With a target of 0, each must report 1 and not the undefined
    // 0 / 0.
    const auto definitions = Build({{"work_x_times", "0", 1, "Easy"},
                                    {"eat_x_food", "apple;0", 1, "Easy"},
                                    {"get_x_total_employees", "0", 1, "Medium"}});
    ASSERT_EQ(definitions.size(), 3u);
    for (const auto& definition : definitions) {
        SCOPED_TRACE(definition->Description);
        const auto task = definition->CreateTask();
        EXPECT_TRUE(task->Completed());
        EXPECT_FLOAT_EQ(task->Progress(), 1.0f);
    }
}

TEST_F(TaskDefinitionsBuilderTest, NoValidRowGivesAnEmptyTable) {
    Engine::LogCapture log;
    // The only row is dropped, and the result is an empty list just as for no rows at all.
    EXPECT_TRUE(Build({{"nothing", "", 1, "Easy"}}).empty());
    EXPECT_TRUE(Build({}).empty());
}

} // namespace
