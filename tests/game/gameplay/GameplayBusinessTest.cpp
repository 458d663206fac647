// Businesses: starting, income, the purchase steps and the manage tap.

#include "game/gameplay/GameplayFixture.hpp"

namespace Quelt::Testing {
namespace {

// Starts each test in a running game on the fixture's configuration, with no business started yet.
class BusinessTest : public GameplayTest {
protected:
    void SetUp() override {
        // The override replaces the base version, which therefore has to be called, and before
        // StartGame, which builds on what it prepares.
        GameplayTest::SetUp();
        StartGame();
    }
    // Returns a reference because the state's tables are keyed by the address of the business; a
    // copy would find no entry.
    const Business& Lemonade() { return Configuration().Businesses().front(); }
};

TEST_F(BusinessTest, StartingNeedsLevelMoneyAndStatsAndHappensOnce) {
    // Exactly the starting price, so the level alone blocks the first check and the purchase
    // leaves 0.
    State().Money = BigRational(1500);
    EXPECT_FALSE(gameplay->CanStartBusiness(Lemonade())) << "level 2 is required";
    State().Level = 2;
    EXPECT_TRUE(gameplay->CanStartBusiness(Lemonade()));
    gameplay->StartBusiness(Lemonade());
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_FALSE(gameplay->CanStartBusiness(Lemonade()));
    State().Money = BigRational(1500);
    gameplay->StartBusiness(Lemonade());
    EXPECT_EQ(State().Money, BigRational(1500)) << "a started business is not started again";
}

TEST_F(BusinessTest, NewBusinessStandsAtStepOneAndPricesTheSecondStep) {
    // The level is still below the 2 that CanStartBusiness asks for, yet the business starts:
    // StartBusiness leaves that check to its caller.
    gameplay->StartBusiness(Lemonade());
    EXPECT_EQ(State().BusinessesLevels.GetValue(&Lemonade()), 1);
    EXPECT_EQ(State().BusinessesOwnedLocations.GetValue(&Lemonade()), 1);
    EXPECT_EQ(State().BusinessesOwnedEmployees.GetValue(&Lemonade()), 1);
    EXPECT_EQ(State().BusinessesBusinessPoints.GetValue(&Lemonade()), 0);
    // With one of everything owned, each price shown is that of step 2.
    EXPECT_EQ(gameplay->GetBusinessUpgradeMoneyPrice(Lemonade()), BigRational(1000));
    EXPECT_EQ(gameplay->GetBusinessUpgradeBPPrice(Lemonade()), 10);
    EXPECT_EQ(gameplay->GetBusinessHireEmployeeMoneyPrice(Lemonade()), BigRational(100));
    EXPECT_EQ(gameplay->GetBusinessHireEmployeeBPPrice(Lemonade()), 5);
    EXPECT_EQ(gameplay->GetBusinessNewLocationMoneyPrice(Lemonade()), BigRational(300));
    EXPECT_EQ(gameplay->GetBusinessNewLocationBPPrice(Lemonade()), 6);
}

TEST_F(BusinessTest, BusinessNeverStartedEarnsNothing) {
    // Asked without StartBusiness, so the state holds nothing for this business, and the answer is
    // zero, not an error.
    EXPECT_EQ(gameplay->GetBusinessEarningsPerHour(Lemonade()), BigRational(0));
}

TEST_F(BusinessTest, HiringOnePointShortDoesNothing) {
    gameplay->StartBusiness(Lemonade());
    State().Money = BigRational(1000);
    // Hiring costs 100 and 5 points. The money is ample, so the missing point alone has to stop
    // it, and nothing may be deducted.
    gameplay->AddBusinessPoints(Lemonade(), 4);
    EXPECT_FALSE(gameplay->CanHireEmployee(Lemonade()));
    gameplay->BusinessHireEmployee(Lemonade());
    EXPECT_EQ(State().BusinessesOwnedEmployees.GetValue(&Lemonade()), 1);
    EXPECT_EQ(State().Money, BigRational(1000));

    // The fifth point completes the price: 1,000 - 100 leaves 900, and 5 - 5 leaves no points.
    gameplay->AddBusinessPoints(Lemonade(), 1);
    gameplay->BusinessHireEmployee(Lemonade());
    EXPECT_EQ(State().BusinessesOwnedEmployees.GetValue(&Lemonade()), 2);
    EXPECT_EQ(State().Money, BigRational(900));
    EXPECT_EQ(State().BusinessesBusinessPoints.GetValue(&Lemonade()), 0);
}

TEST_F(BusinessTest, LocationsAndLevelsAreBoughtWithPricesReadBeforeTheChange) {
    gameplay->StartBusiness(Lemonade());
    State().Money = BigRational(5000);
    // Just enough for both purchases, 6 + 10 points. The money goes 5,000 - 300 - 1,000 = 3,700. A
    // price read after the count had risen would be that of the following step, and these sums
    // would not come out.
    gameplay->AddBusinessPoints(Lemonade(), 16);
    gameplay->BusinessOpenNewLocation(Lemonade()); // 300 and 6 points
    gameplay->UpgradeBusiness(Lemonade());         // 1,000 and 10 points
    EXPECT_EQ(State().BusinessesOwnedLocations.GetValue(&Lemonade()), 2);
    EXPECT_EQ(State().BusinessesLevels.GetValue(&Lemonade()), 2);
    EXPECT_EQ(State().Money, BigRational(3700));
    EXPECT_EQ(State().BusinessesBusinessPoints.GetValue(&Lemonade()), 0);
    EXPECT_FALSE(gameplay->CanUpgradeBusiness(Lemonade()));
}

TEST_F(BusinessTest, TapCostsEnergyOfItsLevelAndNeverHunger) {
    gameplay->StartBusiness(Lemonade());
    EXPECT_EQ(gameplay->GetBusinessTapEnergyCost(Lemonade()), 3);
    EXPECT_EQ(gameplay->GetBuisnessTapBusinessPointsGain(Lemonade()), 5);
    // A finished manage tap: the gain, then the damaging action with no hunger cost.
    gameplay->AddBusinessPoints(Lemonade(), gameplay->GetBuisnessTapBusinessPointsGain(Lemonade()));
    // The energy cost of 3 takes 100 down to 97, and the 0 passed as hunger cost leaves hunger at
    // 100.
    gameplay->PerformHealthDamagingAction(gameplay->GetBusinessTapEnergyCost(Lemonade()), 0);
    EXPECT_EQ(State().Hunger.CurrentValue, 100);
    EXPECT_EQ(State().Energy.CurrentValue, 97);
}

TEST_F(BusinessTest, IncomeFollowsThePrestigeMultiplier) {
    gameplay->StartBusiness(Lemonade());
    State().PrestigeLevel = 1; // x1.5
    // One location with one employee earns 10 an hour, and 10 x 1.5 = 15.
    EXPECT_EQ(gameplay->GetBusinessEarningsPerHour(Lemonade()), BigRational(15));
}

TEST_F(BusinessTest, HugeCountsFromADamagedSaveDoNotOverflow) {
    gameplay->StartBusiness(Lemonade());
    State().BusinessesOwnedLocations.SetValue(&Lemonade(), 2147483647);
    State().BusinessesOwnedEmployees.SetValue(&Lemonade(), 2147483647);
    // Income is locations x employees x 10. The product of the two counts, 2147483647 squared, is
    // far beyond an int but still fits a 64-bit integer; ten times that does not, so the last
    // factor is applied as a BigRational.
    EXPECT_EQ(gameplay->GetBusinessEarningsPerHour(Lemonade()), BigRational(4611686014132420609LL) * 10);
}

} // namespace
} // namespace Quelt::Testing
