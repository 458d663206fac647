// Upgrades at the last row of their level table: the fixture's beds, fridges, bookshelves and
// deposits have two rows, the training stations three.
// Member pointers are called through std::invoke: for a "->*" call in a loop that also holds a log
// capture, g++ 12's undefined-behaviour sanitizer reports a misaligned test object that is not.

#include "engine/log/LogCapture.hpp"
#include "game/gameplay/GameplayFixture.hpp"

#include <functional>

namespace Quelt::Testing {
namespace {

// One row per piece for the parameterized test. The test derives its levels from lastLevel: with 2
// it upgrades from 1 and then tries 2 and 7. The member pointers let one test body serve pieces
// that have differently named fields and methods.
struct MaxLevelCase {
    const char* piece;
    int lastLevel;
    Stat<int> GameState::*level; // null for the bed, which is a plain int
    bool (Gameplay::*isMax)() const;
    void (Gameplay::*upgrade)();
};

// A null level means the bed, so only the bed's row may leave it null. Another piece without a
// pointer would silently be judged by BedLevel.
int LevelOf(GameState& state, const MaxLevelCase& c) {
    return c.level ? (state.*c.level).Value() : state.BedLevel;
}

// Writes to the record directly instead of going through an upgrade. That is how a level past the
// end of the table, which upgrading refuses to reach, can be set up at all.
void SetLevel(GameState& state, const MaxLevelCase& c, int value) {
    if (c.level) {
        (state.*c.level).SetValue(value);
    } else {
        state.SetBedLevel(value);
    }
}

class MaxLevelTest : public GameplayTest, public ::testing::WithParamInterface<MaxLevelCase> {
protected:
    // The station table is replaced before StartGame so that the game starts with it. The money
    // follows the start because a fresh game begins with 0. The deposit test below compares
    // against this exact amount.
    void SetUp() override {
        GameplayTest::SetUp();
        // Station taps every character can pay, so only the table's end can refuse a station.
        tables.stations = {{BigRational(100), 3, 5, 2}, {BigRational(200), 5, 10, 2}, {BigRational(400), 8, 20, 2}};
        StartGame();
        State().Money = BigRational(1000000);
    }
};

// The station check takes the level as an argument, unlike the other pieces' checks, so this
// passes the level held in the record.
bool IsVitalityStationMax(const Gameplay& rules) {
    return rules.IsTrainingStationMaxLevel(rules.GameState().VitalityTrainStationLevel.Value());
}

// The 2 in each row must match the row count of the fixture's tables. Stations are not listed
// here, because their check needs a level argument and does not fit isMax; they have their own
// test below.
const MaxLevelCase Cases[] = {
    {"bed", 2, nullptr, &Gameplay::IsBedMaxLevel, &Gameplay::UpgradeBed},
    {"fridge", 2, &GameState::FridgeLevel, &Gameplay::IsFridgeMaxLevel, &Gameplay::UpgradeFridge},
    {"bookshelf", 2, &GameState::BookshelfLevel, &Gameplay::IsBookshelfMaxLevel, &Gameplay::UpgradeBookshelf},
    {"deposit", 2, &GameState::DepositLevel, &Gameplay::IsDepositMaxLevel, &Gameplay::UpgradeDepositLevel},
};

TEST_P(MaxLevelTest, TheLastRowRefusesAndAnOlderLevelPastItCountsAsTheTop) {
    const MaxLevelCase& c = GetParam();
    // Only bed and fridge upgrades are counted. For the bookshelf and the deposit the sum shows
    // just that neither of these two events is raised.
    int bedEvents = 0;
    int fridgeEvents = 0;
    gameplay->OnBedUpgrade.Subscribe([&] { ++bedEvents; });
    gameplay->OnFridgeUpgrade.Subscribe([&] { ++fridgeEvents; });

    // One row below the top, the upgrade has to work: 1 becomes 2. The ASSERT stops the test
    // otherwise, since the later comparisons would prove nothing about the top.
    SetLevel(State(), c, c.lastLevel - 1);
    EXPECT_FALSE(std::invoke(c.isMax, *gameplay));
    std::invoke(c.upgrade, *gameplay);
    ASSERT_EQ(LevelOf(State(), c), c.lastLevel);
    // Both baselines are taken after the successful upgrade, so its price and its event do not
    // count against the refused ones.
    const int eventsAtTop = bedEvents + fridgeEvents;
    const BigRational moneyAtTop = State().Money;

    // The top itself and a level well past it, 2 and 7. The 7 must stay 7: a refused upgrade does
    // not pull the level back to the table's end.
    for (const int level : {c.lastLevel, c.lastLevel + 5}) {
        SetLevel(State(), c, level);
        EXPECT_TRUE(std::invoke(c.isMax, *gameplay)) << c.piece << " at " << level;
        // One capture per pass. Its text is not examined here; the station test below checks the
        // warning.
        const Engine::LogCapture log;
        std::invoke(c.upgrade, *gameplay);
        EXPECT_EQ(LevelOf(State(), c), level) << c.piece;
        EXPECT_EQ(State().Money, moneyAtTop) << c.piece;
        EXPECT_EQ(bedEvents + fridgeEvents, eventsAtTop) << c.piece << ": no upgrade event for no upgrade";
    }
}

// GoogleTest accepts only letters, digits and underscores in such names and requires them to be
// unique, so the piece strings must keep to that.
std::string PieceName(const ::testing::TestParamInfo<MaxLevelCase>& param) {
    return param.param.piece;
}

INSTANTIATE_TEST_SUITE_P(Pieces, MaxLevelTest, ::testing::ValuesIn(Cases), PieceName);

using MaxLevelRulesTest = MaxLevelTest;

// This fixture also carries the parameter interface, but a TEST_F has no parameter, so GetParam
// must not be called here. Level 9 is past the two rows, so 20 and 6 are the spaces of the second
// row.
TEST_F(MaxLevelRulesTest, LevelsPastTheTableStillReadTheLastRow) {
    State().FridgeLevel.SetValue(9);
    State().BookshelfLevel.SetValue(9);
    State().DepositLevel.SetValue(9);
    EXPECT_EQ(gameplay->GetFridgeMaxSpace(), 20);
    EXPECT_EQ(gameplay->GetBookshelfMaxSpace(), 6);
    EXPECT_FALSE(gameplay->CanUpgradeDepositLevel());
    // No bookshelf yet: buying the first one is an upgrade like any other.
    State().BookshelfLevel.SetValue(0);
    EXPECT_FALSE(gameplay->IsBookshelfMaxLevel());
}

// The money from SetUp rules out a lack of cash as the reason. The upgrade is called although the
// query said no, to show that it refuses by itself and charges nothing.
TEST_F(MaxLevelRulesTest, DepositAtTheTopCannotBeUpgradedWhateverTheCash) {
    State().DepositLevel.SetValue(2);
    EXPECT_FALSE(gameplay->CanUpgradeDepositLevel());
    gameplay->UpgradeDepositLevel();
    EXPECT_EQ(State().DepositLevel.Value(), 2);
    EXPECT_EQ(State().Money, BigRational(1000000));
}

// The three flags start with the opposite of what the loop expects, so a flag that no query ever
// writes makes the test fail.
TEST_F(MaxLevelRulesTest, StationAtTheTopIsRefusedThoughMoneyAndStatsSuffice) {
    bool notEnoughMoney = true;
    bool requirementsMet = false;
    int requiredStamina = 0;
    int requiredResilience = 0;
    bool maxedOut = true;
    // Counter-check at level 2 of three rows: with a row still ahead, the same money and stats do
    // allow the upgrade. The refusals below can then only come from the table's end.
    State().VitalityTrainStationLevel = 2;
    EXPECT_FALSE(IsVitalityStationMax(*gameplay));
    EXPECT_TRUE(gameplay->CanUpgradeVitalityTrainingStation(notEnoughMoney, requirementsMet, requiredStamina,
                                                            requiredResilience, maxedOut));

    // The lambdas capture by reference, so each query reports into the same flags. This array and
    // the two after it share one index: vitality, stamina, resilience. Their order must stay the
    // same.
    const std::function<bool()> queries[] = {
        [&] {
            return gameplay->CanUpgradeVitalityTrainingStation(notEnoughMoney, requirementsMet, requiredStamina,
                                                               requiredResilience, maxedOut);
        },
        [&] {
            return gameplay->CanUpgradeStaminaTrainingStation(notEnoughMoney, requirementsMet, requiredStamina,
                                                              requiredResilience, maxedOut);
        },
        [&] {
            return gameplay->CanUpgradeResilienceTrainingStation(notEnoughMoney, requirementsMet, requiredStamina,
                                                                 requiredResilience, maxedOut);
        },
    };
    Stat<int> GameState::*const levels[] = {&GameState::VitalityTrainStationLevel, &GameState::StaminaTrainStationLevel,
                                            &GameState::ResilienceTrainStationLevel};
    void (Gameplay::*const upgrades[])() = {&Gameplay::UpgradeVitalityTrainingStation,
                                            &Gameplay::UpgradeStaminaTrainingStation,
                                            &Gameplay::UpgradeResilienceTrainingStation};
    for (std::size_t i = 0; i < 3; ++i) {
        for (const int level : {3, 7}) {
            (State().*levels[i]).SetValue(level);
            EXPECT_TRUE(gameplay->IsTrainingStationMaxLevel(level));
            EXPECT_FALSE(queries[i]()) << "station " << i << " at " << level;
            EXPECT_FALSE(notEnoughMoney);
            EXPECT_TRUE(requirementsMet);
            // The flag stays false even at the station's last level. The end of the table shows in
            // the returned false and in IsTrainingStationMaxLevel, not here.
            EXPECT_FALSE(maxedOut);
            // Created anew in each pass, so a warning from an earlier station or level cannot
            // satisfy the check below.
            const Engine::LogCapture log;
            std::invoke(upgrades[i], *gameplay);
            EXPECT_EQ((State().*levels[i]).Value(), level);
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "last level"));
        }
    }
}

} // namespace
} // namespace Quelt::Testing
