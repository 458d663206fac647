// The saved records of the task kinds and of offered tasks: exact member names and value forms,
// what is read back, and records that cannot be read.
#include "TaskGameFixture.hpp"
#include "game/tasks/BuyDumbbellTaskImpl.hpp"
#include "game/tasks/BuyTransportTaskImpl.hpp"
#include "game/tasks/BuyXBooksTaskImpl.hpp"
#include "game/tasks/BuyXSharesTaskImpl.hpp"
#include "game/tasks/DepositXMoneyTaskImpl.hpp"
#include "game/tasks/EatXFoodTaskImpl.hpp"
#include "game/tasks/GameTaskConverter.hpp"
#include "game/tasks/GetDegreeTaskImpl.hpp"
#include "game/tasks/GetXStatTaskImpl.hpp"
#include "game/tasks/GetXTotalBusinessLocationsImpl.hpp"
#include "game/tasks/GetXTotalEmployeesImpl.hpp"
#include "game/tasks/ReadXBooksTaskImpl.hpp"
#include "game/tasks/StartBusinessTaskImpl.hpp"
#include "game/tasks/TaskImplementationConverter.hpp"
#include "game/tasks/UpgradeBedTaskImpl.hpp"
#include "game/tasks/UpgradeFridgeTaskImpl.hpp"
#include "game/tasks/WatchAdTaskImpl.hpp"
#include "game/tasks/WorkXTimesTaskImpl.hpp"

#include <functional>

namespace {

using namespace Quelt;
using Engine::BigInteger;
using Engine::JsonValue;
using Quelt::Testing::TaskGameTest;

// The fixture members are made public for the lambdas in the case table, which build their tasks
// through a reference to the running test.
class TaskRecordsTest : public TaskGameTest {
public:
    using TaskGameTest::BookNamed;
    using TaskGameTest::BusinessNamed;
    using TaskGameTest::EducationNamed;
    using TaskGameTest::FoodNamed;
    using TaskGameTest::gameplay;
    using TaskGameTest::StockNamed;
    using TaskGameTest::TransportNamed;

protected:
    // Tests compare this text as a whole, so the order of members and the form of each value are
    // fixed along with the names.
    std::string Write(const ITaskImplementation& task) { return TaskImplementationConverter::Write(task).Dump(); }
    // A restored task is bound to the fixture's rules object, so events raised later in the test
    // reach it and state kinds read the same progress record.
    std::unique_ptr<ITaskImplementation> Read(std::string_view text) {
        return TaskImplementationConverter::Read(JsonValue::Parse(text), *gameplay);
    }
};

// One kind's round trip: make the task, play on it, compare the record, then read that record
// back.
struct RecordCase {
    std::function<std::unique_ptr<ITaskImplementation>(TaskRecordsTest&)> make;
    // Progress made before writing.
    std::function<void(Gameplay&)> play;
    // Used in both directions, as the expected output of writing and as the input of reading.
    const char* record;
    // Whether the restored task is complete (forced flags are not saved).
    bool completedAfterReading;
};

TEST_F(TaskRecordsTest, EveryKindWritesItsRecordAndReadsItBack) {
    // Events carry pointers to items, so these must be the configuration's own objects, the same
    // ones the tasks are built with.
    const Food* apple = &FoodNamed("apple");
    const Book* dictionary = &BookNamed("pocket_dictionary");
    const Stock* sunleaf = &StockNamed("SUNF");
    const CharacterStat* stamina = gameplay->StaminaStat();
    // For kinds that have no event to count or are forced instead.
    const std::function<void(Gameplay&)> nothing = [](Gameplay&) {};
    // Money is saved as an unscaled integer and a count of decimal places:
    // 1234567890123456789012345 with scale 1 stands for 123456789012345678901234.5. The value has
    // more digits than a double can hold, so the case fails if the sum passes through one.
    const RecordCase cases[] = {
        {[](TaskRecordsTest& t) { return std::make_unique<WorkXTimesTaskImpl>(*t.gameplay, 20); },
         [](Gameplay& g) { g.OnWorkPerformed.Raise(); }, R"({"Type":"work_x_times","requiredCount":20,"progress":1})",
         false},
        {[](TaskRecordsTest& t) { return std::make_unique<UpgradeBedTaskImpl>(*t.gameplay); },
         [](Gameplay& g) { g.OnBedUpgrade.Raise(); }, R"({"Type":"upgrade_bed","Completed":true})", true},
        {[](TaskRecordsTest& t) { return std::make_unique<UpgradeFridgeTaskImpl>(*t.gameplay); }, nothing,
         R"({"Type":"upgrade_fridge","Completed":false})", false},
        {[](TaskRecordsTest& t) {
             auto task = std::make_unique<BuyDumbbellTaskImpl>(*t.gameplay);
             // The forced state is written as Completed, but the restored task answers from the
             // training station level, which this test never raises. It is therefore incomplete
             // again.
             task->ForceComplete();
             return task;
         },
         nothing, R"({"Type":"buy_dumbbell","Completed":true})", false},
        {[](TaskRecordsTest& t) {
             auto task = std::make_unique<StartBusinessTaskImpl>(*t.gameplay, t.BusinessNamed("lemonade_stand"));
             // This kind's record has no Completed member, so forcing leaves no trace in it.
             task->ForceComplete();
             return task;
         },
         nothing, R"({"Type":"start_business","business_id":"lemonade_stand"})", false},
        {[](TaskRecordsTest& t) { return std::make_unique<EatXFoodTaskImpl>(*t.gameplay, t.FoodNamed("apple"), 3); },
         [apple](Gameplay& g) { g.OnFoodEaten.Raise(apple, 2); },
         R"({"Type":"eat_x_food","food_id":"apple","eats_required":3,"eat_progress":2})", false},
        {[](TaskRecordsTest& t) { return std::make_unique<DepositXMoneyTaskImpl>(*t.gameplay, 1500.75); },
         [](Gameplay& g) { g.OnMoneyDeposited.Raise(BigRational("123456789012345678901234.5")); },
         R"({"Type":"deposit_x_money","requiredDeposit":1500.75,)"
         R"("depositedMoney":{"UnscaledValue":1234567890123456789012345,"Scale":1},"Completed":true})",
         true},
        {[](TaskRecordsTest& t) {
             return std::make_unique<GetXStatTaskImpl>(*t.gameplay, *t.gameplay->StaminaStat(), 2);
         },
         [stamina](Gameplay& g) { g.OnStatIncrease.Raise(stamina, 1); },
         R"({"Type":"get_x_stat","stat_id":"stamina","required_gain":2,"current_gain":1})", false},
        {[](TaskRecordsTest& t) {
             // 5 * 10^22 does not fit 64 bits. Share counts are saved as strings of digits, which
             // keeps them whole.
             return std::make_unique<BuyXSharesTaskImpl>(*t.gameplay, t.StockNamed("SUNF"),
                                                         BigInteger::Parse("50000000000000000000000"));
         },
         [sunleaf](Gameplay& g) { g.OnSharesBought.Raise(sunleaf, BigInteger(7)); },
         R"({"Type":"buy_x_shares","stock_id":"SUNF","required_gain":"50000000000000000000000","current_gain":"7"})",
         false},
        {[](TaskRecordsTest& t) {
             // Book counts are saved as strings too, unlike the plain numbers of the food and stat
             // kinds, although they have to fit 32 bits.
             return std::make_unique<BuyXBooksTaskImpl>(*t.gameplay, t.BookNamed("pocket_dictionary"), 3);
         },
         [dictionary](Gameplay& g) { g.OnBooksBought.Raise(dictionary, 1); },
         R"({"Type":"buy_x_books","book_id":"pocket_dictionary","required_gain":"3","current_gain":"1"})", false},
        {[](TaskRecordsTest& t) { return std::make_unique<ReadXBooksTaskImpl>(*t.gameplay, 2); },
         [dictionary](Gameplay& g) {
             // Raised twice to reach the target of 2. The restored task is complete as well,
             // because its saved count says so and no forced flag is involved.
             g.OnBookCompleted.Raise(dictionary);
             g.OnBookCompleted.Raise(dictionary);
         },
         R"({"Type":"read_x_books","required_gain":"2","current_gain":"2"})", true},
        {[](TaskRecordsTest& t) {
             return std::make_unique<BuyTransportTaskImpl>(*t.gameplay, t.TransportNamed("bicycle"));
         },
         nothing, R"({"Type":"buy_transport","transport_id":"bicycle"})", false},
        {[](TaskRecordsTest& t) {
             return std::make_unique<GetDegreeTaskImpl>(*t.gameplay, t.EducationNamed("culinary_arts"), 2);
         },
         nothing, R"({"Type":"get_degree","education_id":"culinary_arts","required_degree_level":2})", false},
        {[](TaskRecordsTest& t) { return std::make_unique<GetXTotalEmployeesImpl>(*t.gameplay, 8); }, nothing,
         R"({"Type":"get_x_total_employees","total_required_employees":8})", false},
        {[](TaskRecordsTest& t) { return std::make_unique<GetXTotalBusinessLocationsImpl>(*t.gameplay, 5); }, nothing,
         R"({"Type":"get_x_total_business_locations","total_required_locations":5})", false},
        {[](TaskRecordsTest&) {
             auto task = std::make_unique<WatchAdTaskImpl>();
             // Nothing but forcing completes this kind, and its Completed member is not taken over
             // when reading, so the restored task can be watched again.
             task->ForceComplete();
             return task;
         },
         nothing, R"({"Type":"watch_ad","Completed":true})", false},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.record);
        // The task must exist before play runs, since it counts only events raised while it
        // listens. It is destroyed at the end of each round and does not hear the events of later
        // cases.
        const auto task = c.make(*this);
        c.play(*gameplay);
        EXPECT_EQ(Write(*task), c.record);

        const auto restored = Read(c.record);
        // Stops here on a null result, because the lines below dereference it.
        ASSERT_NE(restored, nullptr);
        EXPECT_EQ(restored->Type(), task->Type());
        EXPECT_EQ(restored->Completed(), c.completedAfterReading);
        // The three forced cases (dumbbell, business and ad) come back incomplete, so their
        // progress and possibly their record differ from the original's. Only the other cases are
        // compared in full.
        if (c.completedAfterReading == task->Completed()) {
            EXPECT_EQ(Write(*restored), c.record);
            EXPECT_FLOAT_EQ(restored->Progress(), task->Progress());
        }
    }
}

TEST_F(TaskRecordsTest, RestoredCountingTaskListensOnlyWhileIncomplete) {
    const auto open = Read(R"({"Type":"eat_x_food","food_id":"apple","eats_required":3,"eat_progress":2})");
    // The saved count of 3 already meets the requirement, so this task must not subscribe on being
    // read.
    const auto done = Read(R"({"Type":"eat_x_food","food_id":"apple","eats_required":3,"eat_progress":3})");
    const auto bed = Read(R"({"Type":"upgrade_bed","Completed":true})");
    // The cast is to a reference, so a record restored as the wrong kind throws std::bad_cast and
    // fails the test.
    EXPECT_TRUE(dynamic_cast<const EatXFoodTaskImpl&>(*open).Listening());
    EXPECT_FALSE(dynamic_cast<const EatXFoodTaskImpl&>(*done).Listening());
    EXPECT_FALSE(dynamic_cast<const UpgradeBedTaskImpl&>(*bed).Listening());
    // One more apple takes the open task from 2 to 3 and completes it, which shows that counting
    // goes on from the saved number.
    gameplay->OnFoodEaten.Raise(&FoodNamed("apple"), 1);
    EXPECT_TRUE(open->Completed());
    // Compares addresses: the id leads back to the configuration's own food object and not to a
    // copy.
    EXPECT_EQ(&dynamic_cast<const EatXFoodTaskImpl&>(*open).GetFood(), &FoodNamed("apple"));

    // 4000 with scale 1 is 400.0, and 400 / 1000 gives 0.4. The record has no Completed member and
    // a whole number as requiredDeposit, and this kind accepts both.
    const auto deposit =
        Read(R"({"Type":"deposit_x_money","requiredDeposit":1000,"depositedMoney":{"UnscaledValue":4000,"Scale":1}})");
    EXPECT_FLOAT_EQ(deposit->Progress(), 0.4f);
    EXPECT_TRUE(dynamic_cast<const DepositXMoneyTaskImpl&>(*deposit).Listening());
}

TEST_F(TaskRecordsTest, BookCountsReadFromADigitsStringOrAnInteger) {
    // Both forms of the counts are read, but the string form is the one written, so a record with
    // plain numbers changes its form when it is next saved.
    for (const char* text :
         {R"({"Type":"buy_x_books","book_id":"pocket_dictionary","required_gain":"3","current_gain":"0"})",
          R"({"Type":"buy_x_books","book_id":"pocket_dictionary","required_gain":3,"current_gain":0})"}) {
        SCOPED_TRACE(text);
        const auto task = Read(text);
        EXPECT_EQ(dynamic_cast<const BuyXBooksTaskImpl&>(*task).RequiredCount(), 3);
        EXPECT_EQ(Write(*task),
                  R"({"Type":"buy_x_books","book_id":"pocket_dictionary","required_gain":"3","current_gain":"0"})");
    }
    // Here the required number is a bare JSON integer above the 64-bit range. It must arrive with
    // all its digits and not rounded as a double would be.
    const auto shares =
        Read(R"({"Type":"buy_x_shares","stock_id":"SUNF","required_gain":123456789012345678901,"current_gain":"0"})");
    EXPECT_EQ(dynamic_cast<const BuyXSharesTaskImpl&>(*shares).RequiredSharesGain(),
              BigInteger::Parse("123456789012345678901"));
}

TEST_F(TaskRecordsTest, StatIsResolvedAmongTheRulesObjectsStats) {
    const auto task = Read(R"({"Type":"get_x_stat","stat_id":"charisma","required_gain":2,"current_gain":0})");
    // Stat events carry the rules object's stat pointers, so the restored task has to hold that
    // same object.
    EXPECT_EQ(&dynamic_cast<const GetXStatTaskImpl&>(*task).GetCharacterStat(), gameplay->CharismaStat());
}

TEST_F(TaskRecordsTest, ForcedStartBusinessIsCompleteAfterReadingOnlyWhenStarted) {
    const Business& lemonade = BusinessNamed("lemonade_stand");
    StartBusinessTaskImpl task(*gameplay, lemonade);
    // Sets a state that lives only in this task object; the record below names nothing but the
    // business.
    task.ForceComplete();
    EXPECT_TRUE(task.Completed());
    const std::string record = Write(task);
    EXPECT_FALSE(Read(record)->Completed());
    // The same text read again now gives a complete task, because the answer comes from the
    // progress record and not from the saved one.
    State().BusinessesStarted.SetValue(&lemonade, true);
    EXPECT_TRUE(Read(record)->Completed());
}

struct BadRecordCase {
    const char* record;
    // A part of the JsonError text; the rest of the message is left open.
    const char* message;
};

TEST_F(TaskRecordsTest, RecordsThatDoNotFitTheirKindFail) {
    // A record without Type, or one that is not an object, fails like an unknown kind but with
    // nothing after the colon. 99999999999 is a valid JSON integer above the 32-bit limit of
    // 2147483647 and must be refused, not cut down. Ids that match no item fail with the same
    // wording the table builder logs.
    const BadRecordCase cases[] = {
        {R"({"Type":"fly_to_moon"})", "Unsupported task type: fly_to_moon"},
        {R"({"Completed":true})", "Unsupported task type: "},
        {R"([1,2])", "Unsupported task type: "},
        {R"({"Type":"eat_x_food","food_id":"dragon_fruit","eats_required":3,"eat_progress":0})",
         "No food with ID: dragon_fruit"},
        {R"({"Type":"eat_x_food","food_id":"apple","eats_required":3})", "no member \"eat_progress\""},
        {R"({"Type":"eat_x_food","food_id":"apple","eats_required":"3","eat_progress":0})", "must be an integer"},
        {R"({"Type":"work_x_times","requiredCount":null,"progress":0})", "must be an integer"},
        {R"({"Type":"work_x_times","requiredCount":99999999999,"progress":0})", "requiredCount"},
        {R"({"Type":"buy_x_books","book_id":"pocket_dictionary","required_gain":"three","current_gain":"0"})",
         "is not an integer"},
        {R"({"Type":"buy_x_books","book_id":"pocket_dictionary","required_gain":"99999999999","current_gain":"0"})",
         "outside the 32-bit range"},
        {R"({"Type":"get_x_stat","stat_id":"luck","required_gain":2,"current_gain":0})",
         "No character stat with ID: luck"},
        {R"({"Type":"deposit_x_money","requiredDeposit":1000,"depositedMoney":{"UnscaledValue":"x","Scale":0}})",
         "not a money value"},
        {R"({"Type":"deposit_x_money","requiredDeposit":1e999,"depositedMoney":{"UnscaledValue":0,"Scale":0}})",
         "requiredDeposit"},
        {R"({"Type":"upgrade_bed"})", "no member \"Completed\""},
        {R"({"Type":"start_business","business_id":null})", "must be a text"},
        {R"({"Type":"buy_transport","transport_id":"rocket"})", "No transport with ID: rocket"},
        {R"({"Type":"get_degree","education_id":"alchemy","required_degree_level":1})",
         "No education with ID: alchemy"},
    };
    for (const BadRecordCase& c : cases) {
        SCOPED_TRACE(c.record);
        // Written out instead of using EXPECT_THROW because the message is checked too. An
        // exception of another type is not caught here and fails the test.
        try {
            Read(c.record);
            // Reached only when Read returns normally.
            ADD_FAILURE() << "read without an error";
        } catch (const Engine::JsonError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(TaskRecordsTest, OfferedTaskRecordHoldsItsMembersAndItsRule) {
    // The first shipped definition is expected to be the one for working 20 times, so moving that
    // row in the data breaks this test.
    const auto task = configuration->TasksDefinitions().front()->CreateTask();
    gameplay->OnWorkPerformed.Raise();
    // Claimed is a flag of its own: the record below has it true with Completed still false.
    task->Claim();
    // Category is written as its number, 0 for Easy. Progress is 1 / 20 = 0.05, taken from the
    // rule that is saved inside the same record.
    EXPECT_EQ(GameTaskConverter::Write(*task).Dump(),
              R"({"ID":"work_x_times","LifeGamesReward":3,"Description":"Work 20 times","Category":0,"Claimed":true,)"
              R"("Completed":false,"Progress":0.05,"taskImplementation":)"
              R"({"Type":"work_x_times","requiredCount":20,"progress":1}})");
}

TEST_F(TaskRecordsTest, OfferedTaskIsRebuiltFromItsRecord) {
    // The record is deliberately uneven. Member names differ in letter case, the category is a
    // digit in a string, and Completed and Progress contradict the rule inside. Names must match
    // regardless of case, and the contradiction must be settled in favour of the rule.
    const auto task = GameTaskConverter::Read(
        JsonValue::Parse(R"({"id":"eat_x_food","lifegamesreward":5,"DESCRIPTION":"Eat lots","category":"1",)"
                         R"("claimed":true,"Completed":true,"Progress":7,"taskImplementation":)"
                         R"({"Type":"eat_x_food","food_id":"apple","eats_required":5,"eat_progress":1}})"),
        *gameplay);
    EXPECT_EQ(task->ID(), "eat_x_food");
    EXPECT_EQ(task->LifeGamesReward(), 5);
    EXPECT_EQ(task->Description(), "Eat lots"); // as saved, not rebuilt from the table
    EXPECT_EQ(task->Category(), TaskCategory::Medium);
    EXPECT_TRUE(task->Claimed);
    EXPECT_FALSE(task->Completed()); // from the rule, not from the record
    // The rule's 1 of 5 gives 0.2; the saved 7 is ignored.
    EXPECT_FLOAT_EQ(task->Progress(), 0.2f);
}

TEST_F(TaskRecordsTest, OfferedTaskWithoutAClaimFlagIsUnclaimed) {
    // Completed and Progress are left out along with Claimed, so a task can be read without any of
    // the three.
    const auto task = GameTaskConverter::Read(
        JsonValue::Parse(R"({"ID":"watch_ad","LifeGamesReward":3,"Description":"Watch AD","Category":3,)"
                         R"("taskImplementation":{"Type":"watch_ad","Completed":false}})"),
        *gameplay);
    EXPECT_FALSE(task->Claimed);
    EXPECT_THROW(GameTaskConverter::Read(JsonValue::Parse(R"({"ID":"watch_ad","LifeGamesReward":3,"Description":"",)"
                                                          R"("Category":3,"Claimed":"yes",)"
                                                          R"("taskImplementation":{"Type":"watch_ad"}})"),
                                         *gameplay),
                 Engine::JsonError);
}

TEST_F(TaskRecordsTest, CategoryReadsFromANumberDigitsOrAName) {
    // Numbers run from 0 for Easy to 3 for Ad. A string may hold such a number or a name in any
    // letter case.
    EXPECT_EQ(GameTaskConverter::ReadCategory(JsonValue(3)), TaskCategory::Ad);
    EXPECT_EQ(GameTaskConverter::ReadCategory(JsonValue("2")), TaskCategory::Hard);
    EXPECT_EQ(GameTaskConverter::ReadCategory(JsonValue("medium")), TaskCategory::Medium);
    // 4 and -1 lie just outside the range, and 1.5 is refused instead of being cut to 1. An
    // unknown name or a null does not fall back to a default category.
    for (const JsonValue& bad : {JsonValue(4), JsonValue(-1), JsonValue("Epic"), JsonValue(nullptr), JsonValue(1.5)}) {
        EXPECT_THROW(GameTaskConverter::ReadCategory(bad), Engine::JsonError) << bad.Dump();
    }
}

TEST_F(TaskRecordsTest, TaskListOfEveryTemplateSurvivesItsSavedForm) {
    std::vector<std::shared_ptr<GameTask>> tasks;
    // Takes in every shipped template, so the ids of all items the table refers to have to be
    // found again on reading.
    for (const auto& definition : configuration->TasksDefinitions()) {
        tasks.push_back(definition->CreateTask());
    }
    // Only one task is claimed, so a flag that is lost or lands on another task shows up in the
    // comparison.
    tasks[1]->Claimed = true;
    const std::string saved = GameTaskConverter::WriteList(tasks).Dump();
    // The restored tasks listen beside the originals on the same rules object. No event is raised
    // here, so both lists keep the same progress.
    const auto restored = GameTaskConverter::ReadList(JsonValue::Parse(saved), *gameplay);
    ASSERT_EQ(restored.size(), tasks.size());
    EXPECT_TRUE(restored[1]->Claimed);
    // Equal text covers the order of the tasks and each saved member without comparing them one by
    // one.
    EXPECT_EQ(GameTaskConverter::WriteList(restored).Dump(), saved);

    // One record of an unknown kind fails the whole list.
    EXPECT_THROW(GameTaskConverter::ReadList(JsonValue::Parse(R"([{"ID":"x","LifeGamesReward":1,"Description":"",)"
                                                              R"("Category":0,"Claimed":false,)"
                                                              R"("taskImplementation":{"Type":"nope"}}])"),
                                             *gameplay),
                 Engine::JsonError);
}

} // namespace
