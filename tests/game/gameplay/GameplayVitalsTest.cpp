// Vitals, the damaging-action rule, stats and their maxima, experience, death and revival,
// prestige and net worth.

#include "game/gameplay/GameplayFixture.hpp"

#include <string>
#include <vector>

namespace Quelt::Testing {
namespace {

// Base for the tests below, with a started game and a recorder for its events. Preparing a vital
// through Gameplay raises events too, so tests that compare the whole list clear it after their
// preparations.
class VitalsTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        // Started before the subscriptions, so events raised by the start itself are not recorded
        // and each test begins with an empty list.
        StartGame();
        for (auto [event, name] :
             {std::pair{&gameplay->OnHealthChanged, "health"}, std::pair{&gameplay->OnEnergyChanged, "energy"},
              std::pair{&gameplay->OnHungerChanged, "hunger"}, std::pair{&gameplay->OnMaxHealthChanged, "max health"},
              std::pair{&gameplay->OnMaxEnergyChanged, "max energy"},
              std::pair{&gameplay->OnMaxHungerChanged, "max hunger"}}) {
            // The label is copied into the handler, which lives on after the loop variables are
            // gone.
            event->Subscribe([this, label = std::string(name)] { events.push_back(label); });
        }
        // Recorded twice: in events for its place among the others, and in deaths for the penalty
        // it carries.
        gameplay->OnDeath.Subscribe([this](const DeathData& death) {
            events.push_back("death");
            deaths.push_back(death);
        });
    }

    const CharacterStat* Vitality() { return gameplay->VitalityStat(); }

    std::vector<std::string> events;
    std::vector<DeathData> deaths;
};

// Hunger at the start, the two costs of the action, and the vitals expected afterwards. Health and
// energy begin at 100.
struct DamageCase {
    int hunger;
    int energyCost;
    int hungerCost;
    int healthAfter;
    int hungerAfter;
    int energyAfter;
};

class DamagingActionTest : public VitalsTest, public ::testing::WithParamInterface<DamageCase> {};

// Hunger pays first, and health pays what hunger cannot: 3 hunger against a cost of 5 leaves
// hunger 0 and health 100 - 2 = 98. A lack of energy does no damage: 130 against 100 just ends at
// 0.
TEST_P(DamagingActionTest, HungerShortfallIsTakenFromHealth) {
    const DamageCase& c = GetParam();
    gameplay->SetHunger(c.hunger);
    events.clear();
    gameplay->PerformHealthDamagingAction(c.energyCost, c.hungerCost);
    EXPECT_EQ(State().Health.CurrentValue, c.healthAfter);
    EXPECT_EQ(State().Hunger.CurrentValue, c.hungerAfter);
    EXPECT_EQ(State().Energy.CurrentValue, c.energyAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagingActionTest,
                         ::testing::Values(DamageCase{3, 2, 5, 98, 0, 98},     // shortfall of 2
                                           DamageCase{0, 2, 0, 100, 0, 98},    // no hunger cost, no damage
                                           DamageCase{50, 130, 6, 100, 44, 0}, // energy is not tested
                                           DamageCase{6, 4, 6, 100, 0, 96}));  // exactly enough hunger

// One hunger against a cost of 3 gives a shortfall of 2, so all three vitals change. The list is
// cleared because SetHunger has already raised an event of its own.
TEST_F(VitalsTest, DamageRaisesHealthThenHungerThenEnergyEvents) {
    gameplay->SetHunger(1);
    events.clear();
    gameplay->PerformHealthDamagingAction(1, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"health", "hunger", "energy"}));
}

// Each of the four calls raises exactly one event, even where the vital was full and stayed full.
// Adding 2147483647 to 100 does not fit an int, and a wrapped negative sum would be clamped to an
// empty bar.
TEST_F(VitalsTest, SettersClampAndRaiseEvenWithoutChange) {
    gameplay->SetHealth(500);
    gameplay->IncreaseHealth(5);
    gameplay->DecreaseEnergy(1000);
    gameplay->IncreaseHunger(2147483647);
    EXPECT_EQ(State().Health.CurrentValue, 100);
    EXPECT_EQ(State().Energy.CurrentValue, 0);
    EXPECT_EQ(State().Hunger.CurrentValue, 100) << "a huge amount saturates instead of wrapping";
    EXPECT_EQ(events, (std::vector<std::string>{"health", "health", "energy", "hunger"}));
}

// The safe limit is inclusive: at level 5 the penalty is absent altogether, and at level 6 it is
// half of the money. The half is exact, with 101 giving 50.5 and no rounding.
TEST_F(VitalsTest, DeathAtTheSafeLevelHasNoPenaltyAndAboveItTakesHalf) {
    State().Money = BigRational(101);
    State().Level = 5; // DeathPenaltySafeLevels
    gameplay->DecreaseHealth(100);
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_FALSE(deaths[0].DeathPenalty().has_value());

    State().Level = 6;
    gameplay->DecreaseHealth(1); // further damage before the death is resolved dies again
    ASSERT_EQ(deaths.size(), 2u);
    ASSERT_TRUE(deaths[1].DeathPenalty().has_value());
    EXPECT_EQ(deaths[1].DeathPenalty()->MoneyLoss(), BigRational("50.5"));
    EXPECT_EQ(events.back(), "death") << "the death follows the health event";
}

// With 80 owed and 30 held, the money ends at 0, not at -50. Resolving also clears the dead flag
// and the stored penalty, so the same death cannot be charged again.
TEST_F(VitalsTest, ResolvingTakesAtMostTheMoneyHeld) {
    gameplay->SetUnresolvedDeath(BigRational(80));
    State().Money = BigRational(30);
    gameplay->ResolveDeath(true);
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_FALSE(State().Dead.Value());
    EXPECT_EQ(State().UnresolvedDeathPenaltyMoney.Value(), BigRational(0));
}

// Taking the smaller of the penalty and the money is not enough: with -30 held that would subtract
// -30 and wipe out the debt. Negative money has to count as nothing to take.
TEST_F(VitalsTest, ResolvingInDebtTakesNothingAndGivesNothing) {
    gameplay->SetUnresolvedDeath(BigRational(80));
    State().Money = BigRational(-30);
    gameplay->ResolveDeath(true);
    EXPECT_EQ(State().Money, BigRational(-30));
}

// First a living character, for whom resolving does nothing at all. Then a death resolved with
// false, which leaves the stored 15 uncharged but still revives, raising one event per vital.
TEST_F(VitalsTest, ResolvingWithoutPenaltyKeepsTheMoneyAndNothingHappensWhenAlive) {
    State().Money = BigRational(30);
    gameplay->ResolveDeath(true);
    EXPECT_EQ(State().Money, BigRational(30));
    EXPECT_TRUE(events.empty()) << "a living character is not revived";

    gameplay->SetUnresolvedDeath(BigRational(15));
    gameplay->ResolveDeath(false);
    EXPECT_EQ(State().Money, BigRational(30));
    EXPECT_EQ(events, (std::vector<std::string>{"health", "energy", "hunger"}));
}

struct ReviveCase {
    int maximum;
    float percentage;
    int revived;
};

class ReviveTest : public VitalsTest, public ::testing::WithParamInterface<ReviveCase> {};

// Half of the maximum, with ties going to the even number: 12.5 becomes 12, 13.5 becomes 14 and
// 14.5 becomes 14. Plain rounding up would give 13 and 15 for the first and the last.
TEST_P(ReviveTest, RevivalRoundsHalvesToEven) {
    State().Health.SetMaxValue(GetParam().maximum);
    State().Energy.SetMaxValue(GetParam().maximum);
    gameplay->SetUnresolvedDeath(BigRational(0));
    gameplay->ResolveDeath(false);
    EXPECT_EQ(State().Health.CurrentValue, GetParam().revived);
    EXPECT_EQ(State().Energy.CurrentValue, GetParam().revived);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReviveTest,
                         ::testing::Values(ReviveCase{25, 50.0f, 12}, ReviveCase{27, 50.0f, 14},
                                           ReviveCase{29, 50.0f, 14}, ReviveCase{100, 50.0f, 50}));

// A single call may pass several levels, but listeners hear once and get only the level reached,
// 3, not 2 and 3. Progress is the leftover 9 against the 250 that level 3 asks for.
TEST_F(VitalsTest, TwoLevelsAtOnceRaiseOneLevelUpWithTheFinalLevel) {
    std::vector<int> levelUps;
    gameplay->OnLevelUp.Subscribe([&](int level) { levelUps.push_back(level); });
    gameplay->AddExperience(99);
    EXPECT_TRUE(levelUps.empty());
    gameplay->AddExperience(160); // 259: 100 to level 2, 150 to level 3, 9 left
    EXPECT_EQ(State().Level, 3);
    EXPECT_EQ(State().Experience, 9);
    EXPECT_EQ(levelUps, std::vector<int>{3});
    EXPECT_FLOAT_EQ(gameplay->GetLevelUpProgress(), 9.0f / 250.0f);
}

// The first call leaves 2147483647 - (2147483647 - 1000) = 1000 at level 6. There the requirement
// reads 0, which must not count as met, or the levels would go up without end. Progress reports 1
// instead of dividing by that 0.
TEST_F(VitalsTest, PastTheLastAuthoredLevelNoLevelIsFree) {
    State().Level = 5; // the last row: the next level needs 2147483647 - 1000
    gameplay->AddExperience(2147483647);
    EXPECT_EQ(State().Level, 6);
    EXPECT_EQ(State().Experience, 1000);
    gameplay->AddExperience(2147483647);
    EXPECT_EQ(State().Level, 6) << "beyond the table every requirement reads 0";
    EXPECT_EQ(State().Experience, 2147483647) << "the sum saturates instead of wrapping";
    EXPECT_FLOAT_EQ(gameplay->GetLevelUpProgress(), 1.0f);
}

// Adding 0 is enough: the repair does not depend on any experience being gained.
TEST_F(VitalsTest, LevelBelowOneFromADamagedSaveRisesToOne) {
    State().Level = -3;
    gameplay->AddExperience(0);
    EXPECT_EQ(State().Level, 1);
}

// One point of vitality moves the maximum from 100 to 112 and leaves the health at 100. Maximum
// and value are independent here, so after the stat is lowered a vital can stand above its own
// maximum, 112 of 100.
TEST_F(VitalsTest, RaisingAStatRaisesTheMaximumButNotTheValue) {
    std::vector<std::pair<const CharacterStat*, int>> increases;
    gameplay->OnStatIncrease.Subscribe([&](const CharacterStat* stat, int amount) {
        increases.emplace_back(stat, amount);
        events.push_back("stat");
    });
    gameplay->IncreaseStat(Vitality(), 1);
    EXPECT_EQ(State().Health.MaxValue, 112);
    EXPECT_EQ(State().Health.CurrentValue, 100);
    EXPECT_EQ(events, (std::vector<std::string>{"max health", "stat"})) << "the maximum moves before the event";
    ASSERT_EQ(increases.size(), 1u);
    EXPECT_EQ(increases[0].first, Vitality());

    State().Health.SetValue(112);
    gameplay->SetStatValue(Vitality(), 0);
    EXPECT_EQ(State().Health.MaxValue, 100);
    EXPECT_EQ(State().Health.CurrentValue, 112) << "lowering the maximum does not lower the value";
    EXPECT_EQ(increases.size(), 1u) << "setting a stat is no increase";
}

// The stat is written straight to the record, so the update finds the energy maximum out of date
// by 20 and reports that difference. Unlike the setters of the vitals, it raises no event for a
// maximum that has not moved.
TEST_F(VitalsTest, MaximaChangesAreReportedPerVital) {
    State().Stamina().SetValue(2);
    std::map<BasicStatusType, int> changes;
    gameplay->UpdateStatsMaxValues(changes);
    EXPECT_EQ(changes[BasicStatusType::Health], 0);
    EXPECT_EQ(changes[BasicStatusType::Energy], 20);
    EXPECT_EQ(changes[BasicStatusType::Hunger], 0);
    EXPECT_EQ(events, std::vector<std::string>{"max energy"});
}

// Intelligence belongs to no vital, so its status type is empty and asking for its trainings
// throws. Callers that may hold any stat should look at the status type first.
TEST_F(VitalsTest, RequiredTrainingsOnlyForTheTrainedStats) {
    EXPECT_EQ(gameplay->GetCharacterStatRequiredTrainings(Vitality()), 10);
    EXPECT_EQ(gameplay->GetStatusTypeFromStat(gameplay->StaminaStat()), BasicStatusType::Energy);
    EXPECT_EQ(gameplay->GetStatusTypeFromStat(gameplay->IntelligenceStat()), std::nullopt);
    EXPECT_THROW(gameplay->GetCharacterStatRequiredTrainings(gameplay->IntelligenceStat()), std::logic_error);
}

// The boundary belongs to the low side: of a maximum of 100, 11 is not low and 10 is.
TEST_F(VitalsTest, LowHungerAtTheWarningPercentage) {
    gameplay->SetHunger(11);
    EXPECT_FALSE(gameplay->IsLowHunger());
    gameplay->SetHunger(10);
    EXPECT_TRUE(gameplay->IsLowHunger());
}

// An empty bar with a maximum of 0 has no percentage; it counts as low.
TEST_F(VitalsTest, LowHungerWithoutAHungerBarIsNotADivisionByZero) {
    State().Hunger.SetMaxValue(0);
    State().Hunger.SetValue(0);
    EXPECT_TRUE(gameplay->IsLowHunger());
}

// The three upgrades cost 10 + 20 + 20, so 55 crystals leave 5. The fourth needs another 20 and is
// refused for lack of crystals, not because the table has ended. Level 3 still uses the multiplier
// of row 2.
TEST_F(VitalsTest, PrestigeBeyondTheLastRowKeepsItsCostAndMultiplier) {
    gameplay->AddLifeCrystals(55);
    EXPECT_TRUE(gameplay->CanUpgradePrestige());
    gameplay->UpgradePrestige(); // row 1 costs 10
    gameplay->UpgradePrestige(); // row 2 costs 20
    gameplay->UpgradePrestige(); // past the table: row 2 again
    EXPECT_EQ(State().PrestigeLevel.Value(), 3);
    EXPECT_EQ(State().LifeGems.Value(), 5);
    EXPECT_FLOAT_EQ(gameplay->GetMultiplier(), 2.0f);
    EXPECT_FALSE(gameplay->CanUpgradePrestige());
    gameplay->UpgradePrestige();
    EXPECT_EQ(State().PrestigeLevel.Value(), 3);
}

// 1000 + 100 + 50 = 1150, since the multiplier is 1 in a fresh game. The death penalty is half of
// the money at hand only, without the deposit. It reads 50 even at level 1, so the safe levels are
// applied at the death, not in this query.
TEST_F(VitalsTest, NetworthIsEarnedPlusHeldMoneyTimesTheMultiplier) {
    State().TotalEarnedMoney = BigRational(1000);
    State().Money = BigRational(100);
    State().DepositedMoney = BigRational(50);
    EXPECT_EQ(gameplay->GetNetworth(), BigRational(1150));
    EXPECT_EQ(gameplay->GetDeathPenalty(), BigRational(50));
}

} // namespace
} // namespace Quelt::Testing
