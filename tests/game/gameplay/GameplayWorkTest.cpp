// Work taps, salaries, job and education availability, study points and action durations.

#include "game/gameplay/GameplayFixture.hpp"

#include <string>
#include <vector>

namespace Quelt::Testing {
namespace {

class WorkTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        StartGame();
    }
    // Both helpers return references to the configuration's own entries, because the record stores
    // pointers to jobs and educations and the tests take addresses from here.
    const Job& Cook() { return Configuration().Jobs()[1]; }
    const Education& Culinary() { return Configuration().Educations()[0]; }
};

// With 2 hunger and a shortfall of 4, the tap costs 6 hunger, and the missing 4 come off the
// health. The 98 experience lies just under the 100 needed for level 2, so the same tap also shows
// that the level event comes before the work event.
TEST_F(WorkTest, WorkTapPaysThenCostsThenGivesExperience) {
    std::vector<std::string> order;
    gameplay->OnHealthChanged.Subscribe([&] { order.push_back("health"); });
    gameplay->OnLevelUp.Subscribe([&](int) { order.push_back("level"); });
    gameplay->OnWorkPerformed.Subscribe([&] { order.push_back("work"); });
    gameplay->SetHunger(2);
    order.clear();
    State().Experience = 98;
    gameplay->PerformWork(FirstJob());
    EXPECT_EQ(State().Money, BigRational(3));
    EXPECT_EQ(State().TotalEarnedMoney.Value(), BigRational(3));
    EXPECT_EQ(State().Health.CurrentValue, 96) << "a hunger shortfall of 4";
    EXPECT_EQ(State().Energy.CurrentValue, 96);
    EXPECT_EQ(State().Level, 2);
    EXPECT_EQ(order, (std::vector<std::string>{"health", "level", "work"}));
}

// No hunger at all, so the whole cost of 6 hits the health of 6. The money is checked inside the
// handler, because only there is it seen at the moment of death; the counter proves that the
// handler ran.
TEST_F(WorkTest, WorkingStarvedCanKillAfterThePay) {
    int deaths = 0;
    gameplay->OnDeath.Subscribe([&](const DeathData&) {
        ++deaths;
        EXPECT_EQ(State().Money, BigRational(3)) << "the salary is paid first";
    });
    gameplay->SetHunger(0);
    gameplay->SetHealth(6);
    gameplay->PerformWork(FirstJob());
    EXPECT_EQ(deaths, 1);
}

using SalaryTest = GameplayTest;

// Built on the plain fixture, since the prestige row must be in place before StartGame and
// WorkTest starts the game in its SetUp. The float 1.1 widened to double reads 1.100000023841858,
// and three times that is the expected salary, not 3.3.
TEST_F(SalaryTest, SalaryCarriesTheWidenedFloatMultiplier) {
    tables.prestige = {{0, 1.1f}};
    StartGame();
    EXPECT_EQ(gameplay->GetJobSalary(FirstJob()), BigRational("3.300000071525574"));
}

// The cook needs level 3 and the second culinary degree; the first alone is not enough. A level
// passed as argument replaces the one in the record, so with 2 the job is locked although the
// record says 3.
TEST_F(WorkTest, JobNeedsTheLevelAndEveryDegreeLevel) {
    State().Level = 3;
    State().EducationsDegreeLevels.SetValue(&Culinary(), 1);
    EXPECT_FALSE(gameplay->IsJobUnlocked(Cook()));
    State().EducationsDegreeLevels.SetValue(&Culinary(), 2);
    EXPECT_TRUE(gameplay->IsJobUnlocked(Cook()));
    EXPECT_FALSE(gameplay->IsJobUnlocked(Cook(), 2)) << "judged at a given level";
    EXPECT_TRUE(gameplay->IsJobUnlocked(FirstJob()));
    EXPECT_EQ(gameplay->GetJobUnlockRequirements(Cook()).size(), 7u);
    EXPECT_EQ(gameplay->GetEducationUnlockRequirements(Culinary()).size(), 6u);
}

// At level 4 only the intelligence is missing. Once it is there, the same education judged at
// level 3 is locked again, so both conditions must hold together.
TEST_F(WorkTest, EducationNeedsItsLevelAndStats) {
    const Education& law = Configuration().Educations()[1];
    State().Level = 4;
    EXPECT_FALSE(gameplay->IsEducationUnlocked(law));
    State().Intelligence().SetValue(2);
    EXPECT_TRUE(gameplay->IsEducationUnlocked(law));
    EXPECT_FALSE(gameplay->IsEducationUnlocked(law, 3));
}

// One call can earn several degrees: 35 - 10 - 20 leaves 5. The degree level counts the degrees
// earned, so 2 is also the index of the next one. The second call writes false to leveledUp, so
// the flag speaks for the latest call only.
TEST_F(WorkTest, StudyPointsForTwoDegreesKeepTheRemainder) {
    bool leveledUp = false;
    gameplay->AddEducationExperience(Culinary(), 35, leveledUp); // 10 + 20, 5 left
    EXPECT_TRUE(leveledUp);
    EXPECT_EQ(State().EducationsDegreeLevels.GetValue(&Culinary()), 2);
    EXPECT_EQ(State().EducationsExperiences.GetValue(&Culinary()), 5);
    EXPECT_EQ(gameplay->GetNextEducationDegree(Culinary()), &Culinary().Degrees[2]);
    EXPECT_FALSE(gameplay->IsEducationCompleted(Culinary()));

    gameplay->AddEducationExperience(Culinary(), 24, leveledUp);
    EXPECT_FALSE(leveledUp);
    EXPECT_EQ(State().EducationsExperiences.GetValue(&Culinary()), 29);
}

// Points left over after the last degree are dropped, not stored, and so are those of later calls.
// With no degree ahead, the next degree is null, which callers must expect.
TEST_F(WorkTest, AfterTheLastDegreeStudyPointsStayZero) {
    bool leveledUp = false;
    gameplay->AddEducationExperience(Culinary(), 100, leveledUp);
    EXPECT_TRUE(leveledUp);
    EXPECT_TRUE(gameplay->IsEducationCompleted(Culinary()));
    EXPECT_EQ(State().EducationsExperiences.GetValue(&Culinary()), 0);
    EXPECT_EQ(gameplay->GetNextEducationDegree(Culinary()), nullptr);
    gameplay->AddEducationExperience(Culinary(), 10, leveledUp);
    EXPECT_FALSE(leveledUp);
    EXPECT_EQ(State().EducationsExperiences.GetValue(&Culinary()), 0);
}

// Runs with no money at all, so it also shows that an empty purse does not stop the start.
TEST_F(WorkTest, StartingAnEducationCostsNothing) {
    EXPECT_FALSE(gameplay->IsEducationStarted(Culinary()));
    gameplay->StartEducation(Culinary());
    EXPECT_TRUE(gameplay->IsEducationStarted(Culinary()));
    EXPECT_EQ(State().Money, BigRational(0));
}

// The factor is what remains of the fixture's base duration of 1.5, the same for work, study and
// business taps.
struct DurationCase {
    std::vector<int> owned; // indices of owned transports
    float factor;
};

class DurationTest : public WorkTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(DurationTest, OnlyTheBestTransportShortensActions) {
    for (int index : GetParam().owned) {
        State().AddTransport(&Configuration().Transports()[static_cast<std::size_t>(index)]);
    }
    EXPECT_FLOAT_EQ(gameplay->GetWorkTapDuration(FirstJob()), 1.5f * GetParam().factor);
    EXPECT_FLOAT_EQ(gameplay->GetEducationTapDuration(Culinary()), 1.5f * GetParam().factor);
    EXPECT_FLOAT_EQ(gameplay->GetBusinessTapDuration(Configuration().Businesses()[0]), 1.5f * GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Transports, DurationTest,
                         ::testing::Values(DurationCase{{}, 1.0f}, DurationCase{{0}, 0.9f}, DurationCase{{0, 1}, 0.75f},
                                           DurationCase{{1, 0}, 0.75f}));

// Taking 150 percent off 2.0 would give -1.0; the duration stops at 0 instead.
TEST_F(WorkTest, ReductionOfAHundredPercentOrMoreMakesActionsInstant) {
    const Transport rocket{"rocket", "Rocket", "", BigRational(1), 150};
    State().AddTransport(&rocket);
    EXPECT_FLOAT_EQ(gameplay->GetTransportReducedActionDuration(2.0f), 0.0f);
}

// Job experience goes back to 0 only when the highest job really moves up. Unlocking a lower job
// leaves both the highest job and the 40 points alone.
TEST_F(WorkTest, UnlockJobRaisesOnlyTheHighestJob) {
    State().JobExperience = 40;
    gameplay->UnlockJob(Cook());
    EXPECT_EQ(State().HighestUnlockedJob, &Cook());
    EXPECT_EQ(State().JobExperience, 0);
    State().JobExperience = 40;
    gameplay->UnlockJob(FirstJob());
    EXPECT_EQ(State().HighestUnlockedJob, &Cook());
    EXPECT_EQ(State().JobExperience, 40);
}

// Null is a valid choice, and GetCurrentJob then returns null, so callers have to test for it. The
// cook is picked at level 1, where the job is still locked: PickJob does not ask IsJobUnlocked, so
// that check is up to the caller.
TEST_F(WorkTest, PickingNoJobClearsTheCurrentJob) {
    gameplay->PickJob(nullptr);
    EXPECT_EQ(gameplay->GetCurrentJob(), nullptr);
    gameplay->PickJob(&Cook());
    EXPECT_EQ(gameplay->GetCurrentJob(), &Cook());
}

} // namespace
} // namespace Quelt::Testing
