// How each of the sixteen kinds measures its progress: from the rules object's events (counting
// and upgrade kinds), from the progress record (state kinds), or only when forced (the ad kind).
#include "TaskGameFixture.hpp"
#include "game/tasks/BuyDumbbellTaskImpl.hpp"
#include "game/tasks/BuyTransportTaskImpl.hpp"
#include "game/tasks/BuyXBooksTaskImpl.hpp"
#include "game/tasks/BuyXSharesTaskImpl.hpp"
#include "game/tasks/DepositXMoneyTaskImpl.hpp"
#include "game/tasks/EatXFoodTaskImpl.hpp"
#include "game/tasks/GetDegreeTaskImpl.hpp"
#include "game/tasks/GetXStatTaskImpl.hpp"
#include "game/tasks/GetXTotalBusinessLocationsImpl.hpp"
#include "game/tasks/GetXTotalEmployeesImpl.hpp"
#include "game/tasks/ReadXBooksTaskImpl.hpp"
#include "game/tasks/StartBusinessTaskImpl.hpp"
#include "game/tasks/UpgradeBedTaskImpl.hpp"
#include "game/tasks/UpgradeFridgeTaskImpl.hpp"
#include "game/tasks/WatchAdTaskImpl.hpp"
#include "game/tasks/WorkXTimesTaskImpl.hpp"

#include <functional>

namespace {

using namespace Quelt;
using Engine::BigInteger;
using Quelt::Testing::TaskGameTest;

// The using declarations make protected fixture members public, because the factories in AllKinds
// are lambdas outside the class and reach them through a TaskKindsTest reference.
class TaskKindsTest : public TaskGameTest {
public:
    using TaskGameTest::BookNamed;
    using TaskGameTest::BusinessNamed;
    using TaskGameTest::EducationNamed;
    using TaskGameTest::FoodNamed;
    using TaskGameTest::gameplay;
    using TaskGameTest::StockNamed;
    using TaskGameTest::TransportNamed;
};

TEST_F(TaskKindsTest, WorkCountsEveryWorkAndStopsAtItsTarget) {
    WorkXTimesTaskImpl task(*gameplay, 3);
    // Taken after the task was constructed, so the number already includes the task's own
    // listener. That is why the count expected at completion is one less.
    const std::size_t listenersBefore = gameplay->OnWorkPerformed.Count();
    gameplay->PerformWork(*State().Job);
    gameplay->PerformWork(*State().Job);
    EXPECT_FLOAT_EQ(task.Progress(), 2.0f / 3.0f);
    EXPECT_FALSE(task.Completed());
    gameplay->PerformWork(*State().Job);
    EXPECT_TRUE(task.Completed());
    EXPECT_FLOAT_EQ(task.Progress(), 1.0f);
    EXPECT_FALSE(task.Listening());
    EXPECT_EQ(gameplay->OnWorkPerformed.Count(), listenersBefore - 1);
    // A fourth work finds no listener of this task, so the count stays at the target of 3.
    gameplay->PerformWork(*State().Job);
    EXPECT_EQ(task.CurrentCount(), 3);
}

TEST_F(TaskKindsTest, EatCountsOnlyItsFoodAndMayPassOne) {
    const Food& apple = FoodNamed("apple");
    const Food& bread = FoodNamed("bread_roll");
    EatXFoodTaskImpl task(*gameplay, apple, 3);
    // Four rolls would pass the target of 3 if the food were not compared.
    gameplay->OnFoodEaten.Raise(&bread, 4);
    EXPECT_EQ(task.CurrentCount(), 0);
    EXPECT_TRUE(task.Listening());
    // The eaten amount is added in one step, from 0 to 5. Progress is not cut off at 1 and reads 5
    // / 3, so code that displays it has to expect values above 1.
    gameplay->OnFoodEaten.Raise(&apple, 5);
    EXPECT_FLOAT_EQ(task.Progress(), 5.0f / 3.0f);
    EXPECT_TRUE(task.Completed());
    EXPECT_FALSE(task.Listening());
}

TEST_F(TaskKindsTest, EatingThroughTheRulesObjectCounts) {
    const Food& apple = FoodNamed("apple");
    EatXFoodTaskImpl task(*gameplay, apple, 2);
    State().FoodStorage.Add(&apple, 5);
    State().Hunger.SetValue(0);
    // Goes through EatFood and not a raised event, which also checks that the rules object reports
    // the food and the amount that were eaten.
    gameplay->EatFood(apple, 1);
    EXPECT_EQ(task.CurrentCount(), 1);
}

TEST_F(TaskKindsTest, StatBooksAndReadingCountTheirOwnEvents) {
    const CharacterStat* stamina = gameplay->StaminaStat();
    const CharacterStat* charisma = gameplay->CharismaStat();
    GetXStatTaskImpl stat(*gameplay, *stamina, 2);
    // An increase of another stat is ignored, even though 5 would be more than enough for the
    // target of 2.
    gameplay->OnStatIncrease.Raise(charisma, 5);
    EXPECT_EQ(stat.CurrentCount(), 0);
    gameplay->OnStatIncrease.Raise(stamina, 1);
    EXPECT_FLOAT_EQ(stat.Progress(), 0.5f);

    const Book& dictionary = BookNamed("pocket_dictionary");
    const Book& etiquette = BookNamed("etiquette_basics");
    BuyXBooksTaskImpl bought(*gameplay, dictionary, 2);
    ReadXBooksTaskImpl read(*gameplay, 2);
    // Buying raises a different event from finishing a book, so neither purchase moves the reading
    // task. It stands at 1 / 2 after the one completed book below.
    gameplay->OnBooksBought.Raise(&etiquette, 3);
    gameplay->OnBooksBought.Raise(&dictionary, 2);
    gameplay->OnBookCompleted.Raise(&etiquette); // any book counts
    EXPECT_TRUE(bought.Completed());
    EXPECT_FLOAT_EQ(read.Progress(), 0.5f);
    gameplay->OnBookCompleted.Raise(&dictionary);
    EXPECT_TRUE(read.Completed());
    EXPECT_FALSE(read.Listening());
}

TEST_F(TaskKindsTest, DepositSumsTheMovedMoney) {
    DepositXMoneyTaskImpl task(*gameplay, 1000.0);
    // Enough for both deposits, which together move 1100.
    State().Money = BigRational(5000);
    gameplay->DepositMoney(BigRational(400));
    EXPECT_FLOAT_EQ(task.Progress(), 0.4f);
    EXPECT_FALSE(task.Completed());
    // The whole second deposit counts, not just the 600 still needed: 400 + 700 = 1100, and 1100 /
    // 1000 gives a progress of 1.1.
    gameplay->DepositMoney(BigRational(700));
    EXPECT_TRUE(task.Completed());
    EXPECT_FLOAT_EQ(task.Progress(), 1.1f);
    EXPECT_FALSE(task.Listening());
    EXPECT_EQ(task.DepositedMoney(), BigRational(1100));
}

TEST_F(TaskKindsTest, DepositProgressUsesTheWholeDollarsDeposited) {
    DepositXMoneyTaskImpl task(*gameplay, 10.0);
    // Only whole dollars enter the progress: 9.99 counts as 9, and 9 / 10 is 0.9. The cents are
    // still kept in the sum, so the next 0.01 brings it to exactly 10. The amounts are given as
    // text to keep them exact decimals.
    gameplay->OnMoneyDeposited.Raise(BigRational("9.99"));
    EXPECT_FLOAT_EQ(task.Progress(), 0.9f);
    gameplay->OnMoneyDeposited.Raise(BigRational("0.01"));
    EXPECT_TRUE(task.Completed());
}

TEST_F(TaskKindsTest, SharesCountTheirStockInAnySize) {
    const Stock& sunleaf = StockNamed("SUNF");
    const Stock& ironbridge = StockNamed("IRBR");
    // The target of 10^20 is beyond the range of a 64-bit integer, so both the count and the
    // division have to work on big integers.
    BuyXSharesTaskImpl task(*gameplay, sunleaf, BigInteger::Parse("100000000000000000000"));
    gameplay->OnSharesBought.Raise(&ironbridge, BigInteger::Parse("100000000000000000000"));
    EXPECT_EQ(task.CurrentSharesGain(), BigInteger(0));
    gameplay->OnSharesBought.Raise(&sunleaf, BigInteger::Parse("25000000000000000000"));
    EXPECT_FLOAT_EQ(task.Progress(), 0.25f);
    // 2.5 * 10^19 + 7.5 * 10^19 is exactly the target, so this also checks that reaching it
    // without passing it is enough.
    gameplay->OnSharesBought.Raise(&sunleaf, BigInteger::Parse("75000000000000000000"));
    EXPECT_TRUE(task.Completed());
    EXPECT_FALSE(task.Listening());
}

TEST_F(TaskKindsTest, UpgradesCompleteAtTheirFirstEvent) {
    UpgradeBedTaskImpl bed(*gameplay);
    UpgradeFridgeTaskImpl fridge(*gameplay);
    EXPECT_FLOAT_EQ(bed.Progress(), 0.0f);
    // The bed is upgraded through the rules object, while the fridge event further down is raised
    // directly. In between, the fridge task must not react to the bed.
    gameplay->UpgradeBed();
    EXPECT_TRUE(bed.Completed());
    EXPECT_FLOAT_EQ(bed.Progress(), 1.0f);
    EXPECT_FALSE(bed.Listening());
    EXPECT_FALSE(fridge.Completed());
    gameplay->OnFridgeUpgrade.Raise();
    EXPECT_TRUE(fridge.Completed());

    // A task constructed as already completed does not subscribe at all.
    UpgradeBedTaskImpl restoredDone(*gameplay, true);
    EXPECT_FALSE(restoredDone.Listening());
    restoredDone.SetCompleted(false);
    EXPECT_FALSE(restoredDone.Completed());
}

// These kinds are tested without raising an event: the test writes to the progress record, and the
// same task object gives a new answer at the next question.
TEST_F(TaskKindsTest, StateKindsReadTheProgressRecordWheneverAsked) {
    BuyDumbbellTaskImpl dumbbell(*gameplay);
    EXPECT_FALSE(dumbbell.Completed());
    State().StaminaTrainStationLevel = 1;
    EXPECT_TRUE(dumbbell.Completed());
    EXPECT_FLOAT_EQ(dumbbell.Progress(), 1.0f);

    const Business& lemonade = BusinessNamed("lemonade_stand");
    StartBusinessTaskImpl business(*gameplay, lemonade);
    EXPECT_FALSE(business.Completed());
    State().BusinessesStarted.SetValue(&lemonade, true);
    EXPECT_TRUE(business.Completed());

    const Transport& bicycle = TransportNamed("bicycle");
    BuyTransportTaskImpl transport(*gameplay, bicycle);
    // Owning some other transport is not enough; the task looks for its own.
    State().AddTransport(&TransportNamed("skateboard"));
    EXPECT_FALSE(transport.Completed());
    State().AddTransport(&bicycle);
    EXPECT_TRUE(transport.Completed());

    const Education& culinary = EducationNamed("culinary_arts");
    GetDegreeTaskImpl degree(*gameplay, culinary, 2);
    // Progress is the reached level over the required one, here 1 / 2. A level above the
    // requirement, such as the 3 set below, completes the task as well.
    State().EducationsDegreeLevels.SetValue(&culinary, 1);
    EXPECT_FLOAT_EQ(degree.Progress(), 0.5f);
    EXPECT_FALSE(degree.Completed());
    State().EducationsDegreeLevels.SetValue(&culinary, 3);
    EXPECT_TRUE(degree.Completed());
}

TEST_F(TaskKindsTest, BusinessTotalsSumOverEveryBusiness) {
    const Business& lemonade = BusinessNamed("lemonade_stand");
    const Business& truck = BusinessNamed("food_truck");
    GetXTotalEmployeesImpl employees(*gameplay, 4);
    GetXTotalBusinessLocationsImpl locations(*gameplay, 4);
    // The total is 2 + 1 = 3 employees of 4, or 0.75. Locations are summed from their own table,
    // where the truck alone supplies all 4.
    State().BusinessesOwnedEmployees.SetValue(&lemonade, 2);
    State().BusinessesOwnedEmployees.SetValue(&truck, 1);
    State().BusinessesOwnedLocations.SetValue(&truck, 4);
    EXPECT_FLOAT_EQ(employees.Progress(), 0.75f);
    EXPECT_FALSE(employees.Completed());
    EXPECT_TRUE(locations.Completed());
    // Raises the total to 2 + 2 = 4, and the task sees it at once because the sum is made when
    // asked.
    State().BusinessesOwnedEmployees.SetValue(&truck, 2);
    EXPECT_TRUE(employees.Completed());
}

TEST_F(TaskKindsTest, DumbbellTaskOfferedAfterTheStationWasBoughtIsCompleteAtOnce) {
    State().StaminaTrainStationLevel = 1;
    // The task is found by its ID, so the test does not depend on where the row stands in the
    // shipped table.
    for (const auto& definition : configuration->TasksDefinitions()) {
        if (definition->ID == "buy_dumbbell") {
            const auto task = definition->CreateTask();
            EXPECT_TRUE(task->Completed());
            EXPECT_FLOAT_EQ(task->Progress(), 1.0f);
            // Leaves the test at the first match, so the failure after the loop is reported only
            // when there is no such definition.
            return;
        }
    }
    ADD_FAILURE() << "the shipped data has no dumbbell task";
}

using KindFactory = std::function<std::unique_ptr<ITaskImplementation>(TaskKindsTest&, int target)>;

// Pairs the expected Type text with a factory. Kinds without a target take the number too and
// ignore it, so the tests can call all factories alike.
struct KindCase {
    const char* type;
    KindFactory make;
};

// Every kind with a target where it has one.
std::vector<KindCase> AllKinds() {
    // Each lambda captures nothing and gets the running test as its argument, so tasks are bound
    // to that test's rules object. The deposit kind multiplies the number by 100, which makes a
    // target of 4 into 400 dollars and keeps 0 at 0.
    return {
        {"work_x_times", [](TaskKindsTest& t, int n) { return std::make_unique<WorkXTimesTaskImpl>(*t.gameplay, n); }},
        {"upgrade_bed", [](TaskKindsTest& t, int) { return std::make_unique<UpgradeBedTaskImpl>(*t.gameplay); }},
        {"upgrade_fridge", [](TaskKindsTest& t, int) { return std::make_unique<UpgradeFridgeTaskImpl>(*t.gameplay); }},
        {"buy_dumbbell", [](TaskKindsTest& t, int) { return std::make_unique<BuyDumbbellTaskImpl>(*t.gameplay); }},
        {"start_business",
         [](TaskKindsTest& t, int) {
             return std::make_unique<StartBusinessTaskImpl>(*t.gameplay, t.BusinessNamed("lemonade_stand"));
         }},
        {"eat_x_food", [](TaskKindsTest& t,
                          int n) { return std::make_unique<EatXFoodTaskImpl>(*t.gameplay, t.FoodNamed("apple"), n); }},
        {"deposit_x_money",
         [](TaskKindsTest& t, int n) { return std::make_unique<DepositXMoneyTaskImpl>(*t.gameplay, n * 100.0); }},
        {"get_x_stat",
         [](TaskKindsTest& t, int n) {
             return std::make_unique<GetXStatTaskImpl>(*t.gameplay, *t.gameplay->VitalityStat(), n);
         }},
        {"buy_x_shares",
         [](TaskKindsTest& t, int n) {
             return std::make_unique<BuyXSharesTaskImpl>(*t.gameplay, t.StockNamed("SUNF"), BigInteger(n));
         }},
        {"buy_x_books",
         [](TaskKindsTest& t, int n) {
             return std::make_unique<BuyXBooksTaskImpl>(*t.gameplay, t.BookNamed("pocket_dictionary"), n);
         }},
        {"read_x_books", [](TaskKindsTest& t, int n) { return std::make_unique<ReadXBooksTaskImpl>(*t.gameplay, n); }},
        {"buy_transport",
         [](TaskKindsTest& t, int) {
             return std::make_unique<BuyTransportTaskImpl>(*t.gameplay, t.TransportNamed("bicycle"));
         }},
        {"get_degree",
         [](TaskKindsTest& t, int n) {
             return std::make_unique<GetDegreeTaskImpl>(*t.gameplay, t.EducationNamed("trades"), n);
         }},
        {"get_x_total_employees",
         [](TaskKindsTest& t, int n) { return std::make_unique<GetXTotalEmployeesImpl>(*t.gameplay, n); }},
        {"get_x_total_business_locations",
         [](TaskKindsTest& t, int n) { return std::make_unique<GetXTotalBusinessLocationsImpl>(*t.gameplay, n); }},
        {"watch_ad", [](TaskKindsTest&, int) { return std::make_unique<WatchAdTaskImpl>(); }},
    };
}

TEST_F(TaskKindsTest, EveryKindCompletesWhenForced) {
    const auto kinds = AllKinds();
    // Guards the list itself: a kind added to or dropped from AllKinds has to be matched here.
    ASSERT_EQ(kinds.size(), 16u);
    for (const KindCase& kind : kinds) {
        SCOPED_TRACE(kind.type);
        // Any target above 0 would do. With 0 the counting kinds would be complete before being
        // forced.
        const auto task = kind.make(*this, 4);
        EXPECT_EQ(task->Type(), kind.type);
        EXPECT_FALSE(task->Completed());
        EXPECT_FLOAT_EQ(task->Progress(), 0.0f);
        // Must also win for kinds that read the progress record, although nothing in the record
        // has changed.
        task->ForceComplete();
        EXPECT_TRUE(task->Completed());
        EXPECT_FLOAT_EQ(task->Progress(), 1.0f);
    }
}

TEST_F(TaskKindsTest, TargetOfZeroIsCompleteWithProgressOne) {
    for (const KindCase& kind : AllKinds()) {
        SCOPED_TRACE(kind.type);
        const auto task = kind.make(*this, 0);
        const std::string type = task->Type();
        // Selects kinds by name. Nine types contain "_x_", and get_degree has a required level
        // without following that pattern. The other six, such as upgrade_bed and watch_ad, would
        // be incomplete here. A new kind with a target needs a name that passes this filter.
        if (type.find("_x_") == std::string::npos && type != "get_degree") {
            continue; // kinds without a target
        }
        EXPECT_TRUE(task->Completed());
        EXPECT_FLOAT_EQ(task->Progress(), 1.0f);
    }
}

TEST_F(TaskKindsTest, ForcedCountingTaskStopsListening) {
    const std::size_t before = gameplay->OnWorkPerformed.Count();
    {
        WorkXTimesTaskImpl task(*gameplay, 5);
        EXPECT_EQ(gameplay->OnWorkPerformed.Count(), before + 1);
        task.ForceComplete();
        // The listener goes away while the task still exists, so it is ForceComplete that
        // unsubscribes and not the destructor.
        EXPECT_EQ(gameplay->OnWorkPerformed.Count(), before);
    }
    {
        // A task dropped from the offer leaves no listener behind.
        WorkXTimesTaskImpl dropped(*gameplay, 5);
    }
    // Covers both blocks: the destructor removes the listener of the unfinished task, and
    // destroying the forced one takes away nothing more.
    EXPECT_EQ(gameplay->OnWorkPerformed.Count(), before);
}

} // namespace
