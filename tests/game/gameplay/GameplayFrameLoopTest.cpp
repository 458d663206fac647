// The frame loop: business income, deposit interest, stock-history pruning, the unlock check and
// task renewal, with the UTC clock moved by hand.

#include "game/gameplay/GameplayFixture.hpp"

namespace Quelt::Testing {
namespace {

// Tests of work done in the frame itself. The game is not started in SetUp, so a test can edit the
// tables or install hooks first.
class FrameLoopTest : public GameplayTest {
protected:
    const Business& Lemonade() { return Configuration().Businesses().front(); }

    // Starts the first business with locations x employees staff.
    void StartLemonade(int locations, int employees) {
        gameplay->StartBusiness(Lemonade());
        State().BusinessesOwnedLocations.SetValue(&Lemonade(), locations);
        State().BusinessesOwnedEmployees.SetValue(&Lemonade(), employees);
        // Cleared last, so that whatever starting the business did to the cash stays out of the
        // sums the tests expect.
        State().Money = BigRational(0);
    }
};

TEST_F(FrameLoopTest, NothingHappensBeforeTheGameStarts) {
    EXPECT_NO_THROW(driver.RunFrames(3));
    EXPECT_FALSE(gameplay->Started());
}

TEST_F(FrameLoopTest, IncomeForTheTimeTheGameWasClosed) {
    // 3,600 an hour: 1 location x 1 employee x 3,600.
    tables.businesses.front() = MakeBusiness("lemonade", BigRational(3600), 1, BigRational(0));
    StartGame();
    StartLemonade(1, 1);
    // 3,600 / 60 / 60 is 1 a second, so 600 seconds in a single frame credit 600. The same amount
    // goes to the cash, the total earned and the business's own total.
    AdvanceAndRunFrame(600.0);
    EXPECT_EQ(State().Money, BigRational(600));
    EXPECT_EQ(State().TotalEarnedMoney.Value(), BigRational(600));
    EXPECT_EQ(State().BusinessesTotalEarned.GetValue(&Lemonade()), BigRational(600));
    EXPECT_EQ(State().LastMoneyEvaluationTime, now);
}

TEST_F(FrameLoopTest, SmallIncomeIsCreditedWithFifteenDigitsOfEachDivision) {
    StartGame();
    StartLemonade(2, 3); // 2 x 3 x 10 = 60 an hour
    EXPECT_EQ(gameplay->GetBusinessEarningsPerHour(Lemonade()), BigRational(60));
    AdvanceAndRunFrame(90.0);
    // 60 / 60 / 60 keeps 15 digits (0.016666666666666), times 90 s.
    EXPECT_EQ(State().Money, BigRational("1.49999999999994"));
    // The stored amount is 0.00000000000006 short of 1.5; the shortfall disappears in the
    // formatted text, not in the cash.
    EXPECT_EQ(Gameplay::GetMoneyString(State().Money, true, true), "$1.5");
}

// The amounts are strings because a double could not hold values such as the one with 35 digits
// exactly.
class HourlyIncomeTest : public FrameLoopTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(HourlyIncomeTest, CreditIsTheHourlyIncomeDividedBySixtyTwiceTimesTheSeconds) {
    const BigRational perHour(GetParam());
    tables.businesses.front() = MakeBusiness("lemonade", perHour, 1, BigRational(0));
    StartGame();
    StartLemonade(1, 1);
    AdvanceAndRunFrame(37.0);
    // The order of operations is part of the rule, since each division cuts off digits. For 7 an
    // hour: 7 / 60 = 0.116666666666666, / 60 = 0.001944444444444, x 37 = 0.071944444444428.
    // Multiplying by 37 first would give 0.071944444444444 instead.
    const BigRational expected = perHour / BigRational(60) / BigRational(60) * BigRational(37.0);
    EXPECT_TRUE(State().Money == expected) << State().Money.ToString() << " instead of " << expected.ToString();
}

// 0.000000000000001 is the smallest step the 15 digits can hold, so its first division by 60
// already gives 0 and nothing is credited.
INSTANTIATE_TEST_SUITE_P(Amounts, HourlyIncomeTest,
                         ::testing::Values("60", "7", "1234.567", "0.000000000000001", "59.999999999999999",
                                           "99999999999999999999.123456789012345", "3599.999999999999999"));

// If the stamp stood still while no business runs, a business started later would be paid for the
// time before it existed.
TEST_F(FrameLoopTest, StampMovesEveryFrameAlsoWithoutBusinesses) {
    StartGame();
    AdvanceAndRunFrame(5.0);
    EXPECT_EQ(State().LastMoneyEvaluationTime, now);
    EXPECT_EQ(State().Money, BigRational(0));
}

TEST_F(FrameLoopTest, ClockSetBackCreditsNoNegativeIncome) {
    tables.businesses.front() = MakeBusiness("lemonade", BigRational(3600), 1, BigRational(0));
    StartGame();
    StartLemonade(1, 1);
    State().Money = BigRational(500);
    // Taken at face value, the step back would credit -600. It credits nothing, and the stamp
    // follows the clock back.
    AdvanceAndRunFrame(-600.0);
    EXPECT_EQ(State().Money, BigRational(500)) << "money the player never spent must not disappear";
    EXPECT_EQ(State().TotalEarnedMoney.Value(), BigRational(0));
    EXPECT_EQ(State().LastMoneyEvaluationTime, now) << "the count starts again from the earlier time";
    // 60 seconds from the new stamp add 60 to the 500. Had the stamp stayed at the later time,
    // this frame would still lie 540 seconds before it and pay nothing.
    AdvanceAndRunFrame(60.0);
    EXPECT_EQ(State().Money, BigRational(560));
}

// One step of the clock and the part of it that falls into whole payout intervals. At 1 a second,
// the paid seconds are also the expected money.
struct InterestCase {
    double elapsedSeconds;
    double paidSeconds;
};

class InterestTest : public FrameLoopTest, public ::testing::WithParamInterface<InterestCase> {};

TEST_P(InterestTest, OnlyWholeIntervalsArePaid) {
    StartGame(); // interval 60 s, level 1 pays 6 % a minute
    State().DepositedMoney = BigRational(1000);
    const Engine::DateTime stamp = State().LastInterestEvaluationTime;
    AdvanceAndRunFrame(GetParam().elapsedSeconds);
    // 1,000 x 6 % / 60 = 1 a second.
    EXPECT_EQ(State().Money, BigRational(GetParam().paidSeconds)) << State().Money.ToString();
    EXPECT_EQ(State().TotalEarnedMoney.Value(), BigRational(GetParam().paidSeconds));
    EXPECT_EQ(State().DepositedMoney.Value(), BigRational(1000)) << "interest goes to the cash";
    // The stamp moves by the paid time, not to the current time. After 179.5 seconds two intervals
    // are paid, the stamp moves by 120, and 59.5 seconds stay open for the next payout.
    EXPECT_EQ(State().LastInterestEvaluationTime, stamp.AddSeconds(GetParam().paidSeconds));
}

INSTANTIATE_TEST_SUITE_P(Intervals, InterestTest,
                         ::testing::Values(InterestCase{59.0, 0.0}, InterestCase{61.0, 60.0}, InterestCase{60.0, 60.0},
                                           InterestCase{179.5, 120.0}));

TEST_F(FrameLoopTest, RemainderOfAnIntervalIsPaidLater) {
    StartGame();
    State().DepositedMoney = BigRational(1000);
    // 59 seconds pay nothing and leave the stamp alone, so the next 2 seconds bring the open time
    // to 61: one interval of 60 is paid and 1 second remains. Moving the stamp each frame would
    // lose interest at every frame shorter than the interval.
    AdvanceAndRunFrame(59.0);
    AdvanceAndRunFrame(2.0);
    EXPECT_EQ(State().Money, BigRational(60));
}

TEST_F(FrameLoopTest, IntervalOfZeroIsAHundredthOfASecond) {
    // Edited before StartGame, because the build copies the general values. An interval of 0
    // cannot divide the elapsed time, so a hundredth of a second takes its place.
    tables.general.DepositPayoutIntervalSeconds = 0.0f;
    StartGame();
    State().DepositedMoney = BigRational(1000);
    const Engine::DateTime stamp = State().LastInterestEvaluationTime;
    // 0.015 seconds hold one interval of about 0.01 but not two.
    AdvanceAndRunFrame(0.015);
    // One interval of the float 0.01 (0.009999999776482582 s) is paid; the stamp moves by it,
    // rounded to the tick.
    EXPECT_EQ(State().LastInterestEvaluationTime.Ticks() - stamp.Ticks(), 100000);
    // At 1 a second that is just under a hundredth.
    EXPECT_TRUE(State().Money > BigRational("0.00999") && State().Money < BigRational("0.01"))
        << State().Money.ToString();
}

TEST_F(FrameLoopTest, ClockSetBackPaysNoNegativeInterest) {
    StartGame();
    State().DepositedMoney = BigRational(1000);
    State().Money = BigRational(10);
    // The stamp follows the clock back an hour. Otherwise no interest would be paid until the
    // clock had caught up with the old stamp.
    AdvanceAndRunFrame(-3600.0);
    EXPECT_EQ(State().Money, BigRational(10));
    EXPECT_EQ(State().LastInterestEvaluationTime, now);
    AdvanceAndRunFrame(61.0);
    EXPECT_EQ(State().Money, BigRational(70)) << "paid again from the new stamp";
}

TEST_F(FrameLoopTest, NewlyAvailableJobIsFlaggedOnceAndTheFirstSightingNever) {
    StartGame();
    driver.RunFrames(40); // the first check only remembers
    EXPECT_EQ(State().NewJobToCheck, nullptr) << "the first job is available from the start";

    const Job& cook = Configuration().Jobs()[1];
    State().Level = 3;
    // The cook needs level 3 and degree level 2 in the first education, so both must be set before
    // the job becomes available.
    State().EducationsDegreeLevels.SetValue(&Configuration().Educations().front(), 2);
    // A single frame is too short for the next check to fall due, while 40 frames are enough.
    driver.RunFrame();
    EXPECT_EQ(State().NewJobToCheck, nullptr) << "at most one check every half second";
    driver.RunFrames(40);
    EXPECT_EQ(State().NewJobToCheck, &cook);

    // Clears the flag. The job stays available, but later checks must remember having seen it and
    // not raise the flag again.
    gameplay->MarkJobsChecked();
    driver.RunFrames(40);
    EXPECT_EQ(State().NewJobToCheck, nullptr) << "a job stays flagged only once";
}

TEST_F(FrameLoopTest, BusinessAndEducationBecomingAvailableAreFlagged) {
    StartGame();
    driver.RunFrames(40);
    // Level 4 also meets the truck's requirement, but 1,500 is exactly the lemonade stand's start
    // cost and far below the truck's 40,000, so the first business is the one flagged.
    State().Level = 4;
    State().Money = BigRational(1500);
    State().Intelligence().SetValue(2);
    driver.RunFrames(40);
    EXPECT_EQ(State().NewBusinessToCheck, &Configuration().Businesses().front());
    EXPECT_EQ(State().NewEducationToCheck, &Configuration().Educations()[1]);
}

// Pruning stops at the first entry young enough to stay. The buy at -9000 goes, the one at -8760
// stays, and the one at -9500 stays too because it sits behind it, which leaves three. Of the
// sells, -8761 is one hour too old and goes.
TEST_F(FrameLoopTest, StockHistoryIsPrunedFromTheFrontOnlyPastTheLongestFrame) {
    StartGame(); // 60 market hours per real hour; the longest chart frame is 8,760 hours
    const Stock* stock = &Configuration().Stocks().front();
    // Market hour 0 now: entries at negative hours stand for trades in the past.
    State().StockBuyHistory = {{stock, Engine::Decimal(-9000)},
                               {stock, Engine::Decimal(-8760)},
                               {stock, Engine::Decimal(-9500)},
                               {stock, Engine::Decimal(0)}};
    State().StockSellHistory = {{stock, Engine::Decimal(-8761)}, {stock, Engine::Decimal(-10)}};
    // A step of zero runs the frame without moving the UTC clock, so the ages stay those set up
    // above.
    AdvanceAndRunFrame(0.0);
    ASSERT_EQ(State().StockBuyHistory.size(), 3u);
    EXPECT_EQ(State().StockBuyHistory.front().second, Engine::Decimal(-8760)) << "exactly the frame's age stays";
    EXPECT_EQ(State().StockSellHistory.size(), 1u);
}

TEST_F(FrameLoopTest, TaskRenewalHooksRunOnlyWhenDue) {
    int daily = 0;
    int ad = 0;
    // The hook has to move the reset time on itself; with the old time left in place the task
    // would be due again in the next frame.
    gameplay->Hooks().RestartDailyTasks = [&](Gameplay& g) {
        ++daily;
        g.GameState().TasksResetTime = g.UtcNow().AddHours(12);
    };
    gameplay->Hooks().RestartAdTask = [&](Gameplay& g) {
        ++ad;
        g.GameState().AdTaskResetTime = g.UtcNow().AddHours(1);
    };
    StartGame();
    AdvanceAndRunFrame(23.0 * 3600);
    EXPECT_EQ(daily, 0);
    EXPECT_EQ(ad, 0);
    AdvanceAndRunFrame(3600.0); // exactly due: the time left is zero
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(ad, 1);
    // Hour 25 after the start: the ad task was set to 25 at the last renewal and is due again,
    // while the daily tasks wait until hour 36.
    AdvanceAndRunFrame(3600.0);
    EXPECT_EQ(daily, 1);
    EXPECT_EQ(ad, 2);
}

} // namespace
} // namespace Quelt::Testing
