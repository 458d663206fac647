// The home: amount limits, food and eating, sleep, training, books and transport.

#include "engine/log/LogCapture.hpp"
#include "game/gameplay/GameplayFixture.hpp"

#include <climits>

namespace Quelt::Testing {
namespace {

// Starts the game in SetUp with the tables as they are. A test that needs other table values must
// use GameplayTest directly, since edits made after the build have no effect on the running game.
class HouseholdTest : public GameplayTest {
protected:
    void SetUp() override {
        // The base SetUp creates the rules object that StartGame calls, so it has to come first.
        GameplayTest::SetUp();
        StartGame();
    }
    const Food& Noodles() { return Configuration().Foods()[0]; }
    const Food& Bread() { return Configuration().Foods()[1]; }
    const Food& Salad() { return Configuration().Foods()[2]; }
    const Book& Novel() { return Configuration().Books()[0]; }
};

// Money and price are strings so that BigRational receives them exactly, also beyond the range of
// the number types. The two flags are the expected values of the out parameters.
struct LimitCase {
    const char* money;
    int amount;
    const char* price;
    int freeSpace;
    int result;
    bool cantAffordAny;
    bool noSpace;
};

class AmountLimitTest : public HouseholdTest, public ::testing::WithParamInterface<LimitCase> {};

// The result is the smallest of three numbers: the amount asked for, the whole items the money
// pays for and the free space. With 7.99 at a price of 4 that is 1. A flag marks a limit that
// allows nothing, not one that merely cuts the amount: 3 free spaces for 5 items leave noSpace
// false.
TEST_P(AmountLimitTest, SmallestOfAmountAffordableAndSpace) {
    const LimitCase& c = GetParam();
    State().Money = BigRational(c.money);
    bool cantAffordAny = false;
    bool noSpace = false;
    EXPECT_EQ(gameplay->GetAmountResourceLimited(c.amount, BigRational(c.price), c.freeSpace, cantAffordAny, noSpace),
              c.result);
    EXPECT_EQ(cantAffordAny, c.cantAffordAny);
    EXPECT_EQ(noSpace, c.noSpace);
}

// A 32-bit float holds whole numbers exactly up to 16,777,216, so 16,777,217 loses its last one.
// 2,147,483,600 rounds up to 2,147,483,648, one more than an int holds, so the count has to be
// limited before it becomes an int.
INSTANTIATE_TEST_SUITE_P(Cases, AmountLimitTest,
                         ::testing::Values(LimitCase{"10", 5, "1", 3, 3, false, false},    // the fridge limits
                                           LimitCase{"0", 5, "0", 10, 5, false, false},    // free: money does not limit
                                           LimitCase{"7.99", 5, "4", 10, 1, false, false}, // whole items only
                                           LimitCase{"3", 5, "4", 10, 0, true, false},     // none affordable
                                           LimitCase{"100", 5, "1", 0, 0, false, true},    // no space
                                           // A fortune beyond the float and int range: as many as an int holds.
                                           LimitCase{"1e40", INT_MAX, "1", INT_MAX, INT_MAX, false, false},
                                           LimitCase{"2147483600", INT_MAX, "1", INT_MAX, INT_MAX, false, false},
                                           // The count goes through a 32-bit float, as the shops always counted.
                                           LimitCase{"16777217", INT_MAX, "1", INT_MAX, 16777216, false, false},
                                           // Never a negative count, which would take items out and pay for them.
                                           LimitCase{"100", 5, "1", -2, 0, false, true},
                                           LimitCase{"100", -4, "1", 5, 0, false, false}));

// Three conditions must meet: hunger of 20 or less, too little money for one item, and the first
// food in the table. Hunger of 21 with 0.5 in cash against a price of 1 still gives nothing.
TEST_F(HouseholdTest, FallbackFoodIsFreeOnlyWhenStarvingAndBroke) {
    bool cantAfford = false;
    bool noSpace = false;
    BigRational cost;
    State().Money = BigRational("0.5");
    gameplay->SetHunger(21);
    EXPECT_EQ(gameplay->GetFoodAmountResourceLimited(Noodles(), 3, cantAfford, noSpace, cost), 0);
    EXPECT_TRUE(cantAfford);

    gameplay->SetHunger(20);
    EXPECT_TRUE(gameplay->UseFoodFallbackPrice(Noodles()));
    EXPECT_EQ(gameplay->GetFoodAmountResourceLimited(Noodles(), 3, cantAfford, noSpace, cost), 3);
    EXPECT_EQ(cost, BigRational(0));
    EXPECT_EQ(gameplay->GetFoodAmountResourceLimited(Bread(), 3, cantAfford, noSpace, cost), 0)
        << "only the first food is the fallback";

    // Hunger is still 20, but 5 covers the price of 1, so the normal price is back: 3 x 1 = 3.
    State().Money = BigRational(5);
    EXPECT_EQ(gameplay->GetFoodAmountResourceLimited(Noodles(), 3, cantAfford, noSpace, cost), 3);
    EXPECT_EQ(cost, BigRational(3)) << "a player who can pay pays";
}

TEST_F(HouseholdTest, AddingFoodFillsTheFridgeButTakesNoMoney) {
    State().Money = BigRational(100);
    // The first fridge level has 10 spaces, so 7 breads leave 3.
    gameplay->AddFood(Bread(), 7);
    EXPECT_EQ(gameplay->GetFridgeFreeSpace(), 3);
    // Of the 5 noodles 3 fit and the rest is dropped. The return value does not tell how many were
    // stored; a caller that needs this has to compare the storage or ask for the free space first.
    EXPECT_EQ(gameplay->AddFood(Noodles(), 5), 5) << "the amount asked for is given back";
    EXPECT_EQ(State().FoodStorage.GetAmount(&Noodles()), 3);
    EXPECT_EQ(gameplay->GetFridgeFreeSpace(), 0);
    EXPECT_EQ(State().Money, BigRational(100));
}

TEST_F(HouseholdTest, EatingFullReportsFullAndAFoodNotStoredReportsEmpty) {
    int missing = 0;
    bool full = false;
    bool empty = false;
    // The fridge is empty here as well, but the assertion concerns fullness: at hunger 100 there
    // is nothing to fill up.
    EXPECT_EQ(gameplay->GetFoodEatableAmount(Bread(), missing, full, empty), 0);
    EXPECT_TRUE(full);
    gameplay->SetHunger(50);
    EXPECT_EQ(gameplay->GetFoodEatableAmount(Bread(), missing, full, empty), 0);
    EXPECT_FALSE(full);
    EXPECT_TRUE(empty);
    // The missing amount is what hunger lacks to its maximum, 100 - 50, and is reported even
    // though no bread is there to eat.
    EXPECT_EQ(missing, 50);
}

// A salad gives 5 hunger and 10 health. Hunger lacks 5, which takes 1 salad; health lacks 25,
// which takes 2.5 and so 3. The larger number is eaten, not the 10 asked for, and the surplus
// hunger is cut off at 100.
TEST_F(HouseholdTest, EatingStopsAtTheLargerOfTheTwoNeeds) {
    State().FoodStorage.Add(&Salad(), 10);
    gameplay->SetHunger(95); // needs 1 salad
    gameplay->SetHealth(75); // needs 3 salads
    std::vector<int> eaten;
    gameplay->OnFoodEaten.Subscribe([&](const Food*, int count) { eaten.push_back(count); });
    gameplay->EatFood(Salad(), 10);
    // One event carries the whole count; it is not raised once per item.
    EXPECT_EQ(eaten, std::vector<int>{3});
    EXPECT_EQ(State().FoodStorage.GetAmount(&Salad()), 7);
    EXPECT_EQ(State().Hunger.CurrentValue, 100) << "hunger rises only by what was missing";
    EXPECT_EQ(State().Health.CurrentValue, 100);
}

// Passed through unchecked, -5 would put five breads into the storage and lower hunger.
TEST_F(HouseholdTest, EatingANegativeAmountPutsNothingBack) {
    State().FoodStorage.Add(&Bread(), 2);
    gameplay->SetHunger(10);
    gameplay->EatFood(Bread(), -5);
    EXPECT_EQ(State().FoodStorage.GetAmount(&Bread()), 2);
    EXPECT_EQ(State().Hunger.CurrentValue, 10);
}

// The first bed gives 25 energy for 5 hunger. Only 2 hunger is there, so hunger stops at 0 and the
// missing 3 come off health: 100 - 3 = 97.
TEST_F(HouseholdTest, SleepingHungryCostsTheShortfallInHealth) {
    gameplay->SetEnergy(40);
    gameplay->SetHunger(2); // the bed costs 5 hunger
    gameplay->Sleep();
    EXPECT_EQ(State().Energy.CurrentValue, 65);
    EXPECT_EQ(State().Hunger.CurrentValue, 0);
    EXPECT_EQ(State().Health.CurrentValue, 97);
}

TEST_F(HouseholdTest, FurnitureUpgradesRaiseTheirEvents) {
    int bed = 0;
    int fridge = 0;
    gameplay->OnBedUpgrade.Subscribe([&] { ++bed; });
    gameplay->OnFridgeUpgrade.Subscribe([&] { ++fridge; });
    // Both upgrades go through with no cash in hand, so checking whether the player can pay is up
    // to the caller.
    gameplay->UpgradeBed();
    gameplay->UpgradeFridge();
    EXPECT_EQ(gameplay->GetBedLevel(), 2);
    EXPECT_EQ(gameplay->GetFridgeMaxSpace(), 20);
    // The argument is the current level, and the answer is the price of the next: level 1 gives
    // the second row's 120.
    EXPECT_EQ(gameplay->GetFridgeUpgradePrice(1), BigRational(120));
    EXPECT_EQ(bed, 1);
    EXPECT_EQ(fridge, 1);
}

TEST_F(HouseholdTest, TrainingPastTheRequirementRaisesTheStatAndKeepsTheRest) {
    const CharacterStat* vitality = gameplay->VitalityStat();
    State().VitalityTrainingProgress = 9; // of 10, with 3 trainings per tap
    int statusChange = 0;
    int statChange = 0;
    // The first station row gives 3 trainings for 5 energy and 2 hunger. 9 + 3 = 12 passes the 10
    // required, so the stat rises by one and 2 trainings carry over. The new stat value raises the
    // health maximum from 100 to 112, and statusChange reports that difference of 12.
    gameplay->Excercise(vitality, statusChange, statChange);
    EXPECT_EQ(State().Vitality().Value, 1);
    EXPECT_EQ(State().VitalityTrainingProgress.Value(), 2);
    EXPECT_EQ(State().StaminaTrainingProgress.Value(), 0);
    EXPECT_EQ(State().Health.MaxValue, 112);
    EXPECT_EQ(statChange, 1);
    EXPECT_EQ(statusChange, 12);
    EXPECT_EQ(State().Energy.CurrentValue, 95);
    EXPECT_EQ(State().Hunger.CurrentValue, 98);
}

using TrainingDataTest = GameplayTest;

TEST_F(TrainingDataTest, TrainingWithARowAskingForNoTrainingsEnds) {
    // A requirement of 0 would never use up the progress, so a loop that subtracts it would not
    // end. Counting it as 1 turns the 3 trainings of one tap into 3 points with none left over.
    tables.vitality = {{100, 0}, {110, 0}};
    StartGame();
    int statusChange = 0;
    int statChange = 0;
    gameplay->Excercise(gameplay->VitalityStat(), statusChange, statChange);
    EXPECT_EQ(statChange, 3) << "each training counts for one point";
    EXPECT_EQ(State().VitalityTrainingProgress.Value(), 0);
}

TEST_F(HouseholdTest, ExcerciseOfAStatWithoutStationChangesNothing) {
    // Starting at 1 shows that the call itself writes 0 instead of leaving the caller's value in
    // place.
    int statusChange = 1;
    int statChange = 1;
    // The capture must exist before the call whose error it should record.
    const Engine::LogCapture log;
    gameplay->Excercise(gameplay->IntelligenceStat(), statusChange, statChange);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no training station for stat intelligence"));
    EXPECT_EQ(statChange, 0);
    EXPECT_EQ(State().Energy.CurrentValue, 100);
    EXPECT_EQ(gameplay->GetCharacterStatLevelData(gameplay->CharismaStat()), nullptr);
    // The answer is true even for a stat without a station, so it does not tell whether one
    // exists.
    EXPECT_TRUE(gameplay->CanExcercise(gameplay->CharismaStat()));
}

TEST_F(HouseholdTest, StationUpgradeNeedsStaminaMoneyAndAReachableNextLevel) {
    bool notEnoughMoney = false;
    bool requirementsMet = false;
    int requiredStamina = 0;
    int requiredResilience = 0;
    bool maxedOut = false;
    // Station level 1 -> 2: its tap costs 105 energy, first reached at stamina 1.
    State().VitalityTrainStationLevel = 1;
    State().Money = BigRational(1000);
    EXPECT_FALSE(gameplay->CanUpgradeVitalityTrainingStation(notEnoughMoney, requirementsMet, requiredStamina,
                                                             requiredResilience, maxedOut));
    EXPECT_FALSE(requirementsMet);
    // Maximum energy is 100 at stamina 0 and 110 at stamina 1, so 1 is the lowest stamina that can
    // pay 105. The tap's 2 hunger fit the starting maximum, hence a required resilience of 0.
    EXPECT_EQ(requiredStamina, 1);
    EXPECT_EQ(requiredResilience, 0);
    State().Stamina().SetValue(1);
    EXPECT_TRUE(gameplay->CanUpgradeVitalityTrainingStation(notEnoughMoney, requirementsMet, requiredStamina,
                                                            requiredResilience, maxedOut));
    // One less than the second row's price of 200; stamina is now sufficient, so money is the one
    // thing lacking.
    State().Money = BigRational(199);
    EXPECT_FALSE(gameplay->CanUpgradeVitalityTrainingStation(notEnoughMoney, requirementsMet, requiredStamina,
                                                             requiredResilience, maxedOut));
    EXPECT_TRUE(notEnoughMoney);

    // Level 2 -> 3 costs 10,000 energy a tap, more than any stamina gives.
    gameplay->UpgradeVitalityTrainingStation();
    // Well above the third row's price of 400, so that money is not what stops the upgrade.
    State().Money = BigRational(1000);
    EXPECT_FALSE(gameplay->CanUpgradeVitalityTrainingStation(notEnoughMoney, requirementsMet, requiredStamina,
                                                             requiredResilience, maxedOut));
    EXPECT_TRUE(maxedOut);
    // -1 stands for "no stamina value is enough": the table ends at 130 energy.
    EXPECT_EQ(requiredStamina, -1);
}

TEST_F(HouseholdTest, WithoutABookshelfNoBookFits) {
    State().Money = BigRational(1000);
    bool cantAfford = false;
    bool noSpace = false;
    // The shelf starts at level 0 with no space, unlike the bed and the fridge, which start at
    // level 1. The first row is therefore already an upgrade.
    EXPECT_EQ(gameplay->GetBooksAmountResourceLimited(Novel(), 1, cantAfford, noSpace), 0);
    EXPECT_TRUE(noSpace);
    gameplay->UpgradeBookshelf();
    EXPECT_EQ(gameplay->GetBookshelfMaxSpace(), 3);
    EXPECT_EQ(gameplay->GetBookshelfUpgradePrice(1), BigRational(600));
    gameplay->BuyBook(Novel(), 2);
    EXPECT_EQ(State().BooksStorage.GetAmount(&Novel()), 2);
    // 1,000 less two novels at 40. UpgradeBookshelf does not take its price of 250 from the cash.
    EXPECT_EQ(State().Money, BigRational(920));
    EXPECT_EQ(gameplay->GetBookshelfFreeSpace(), 1);
}

TEST_F(HouseholdTest, ReadingTheLastTimeUsesUpOneCopy) {
    // Put straight into the storage, because the shelf has no space at level 0 and buying would be
    // limited to nothing.
    State().BooksStorage.Add(&Novel(), 2);
    int completed = 0;
    gameplay->OnBookCompleted.Subscribe([&](const Book*) { ++completed; });
    bool finished = false;
    gameplay->ReadBook(Novel(), finished);
    gameplay->ReadBook(Novel(), finished);
    EXPECT_FALSE(finished);
    // The novel takes 3 readings, so this one completes it. Progress belongs to the title and not
    // to a copy, so it returns to 0 while one copy remains.
    gameplay->ReadBook(Novel(), finished);
    EXPECT_TRUE(finished);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(State().BooksStorage.GetAmount(&Novel()), 1);
    EXPECT_EQ(State().GetBookProgress(&Novel()), 0) << "the second copy starts from 0";
    // Three readings at 2 energy and 5 hunger each: 100 - 6 and 100 - 15.
    EXPECT_EQ(State().Energy.CurrentValue, 94);
    EXPECT_EQ(State().Hunger.CurrentValue, 85);
}

TEST_F(HouseholdTest, BookStatsListOnlyTheRewardsInStatOrder) {
    const auto stats = gameplay->GetBookStats(Novel());
    // A failed size check ends the test here, before the indexing below could reach past the end.
    ASSERT_EQ(stats.size(), 2u);
    EXPECT_EQ(stats[0], std::make_pair(gameplay->IntelligenceStat(), 1));
    EXPECT_EQ(stats[1], std::make_pair(gameplay->CharismaStat(), 2));
}

TEST_F(HouseholdTest, TransportIsBoughtOnceAndOnlyWhenAffordable) {
    const Transport& skateboard = Configuration().Transports()[0];
    int bought = 0;
    gameplay->OnTransportBought.Subscribe([&](const Transport*) { ++bought; });
    bool cantAfford = false;
    bool alreadyOwns = false;
    State().Money = BigRational(700);
    EXPECT_TRUE(gameplay->CanGetTransport(skateboard, cantAfford, alreadyOwns));
    gameplay->BuyTransport(skateboard);
    EXPECT_EQ(State().Money, BigRational(100));
    EXPECT_FALSE(gameplay->CanGetTransport(skateboard, cantAfford, alreadyOwns));
    EXPECT_TRUE(alreadyOwns);
    // With 100 left the player could not pay the 600 again either; what matters is that neither
    // the cash nor the event count changes.
    gameplay->BuyTransport(skateboard);
    EXPECT_EQ(State().Money, BigRational(100)) << "an owned transport is not charged again";
    EXPECT_EQ(bought, 1);
}

} // namespace
} // namespace Quelt::Testing
