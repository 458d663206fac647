// The four kinds of unlock requirement: when each is met and the texts it gives.

#include "game/gameplay/GameplayFixture.hpp"
#include "game/unlocks/EducationsUnlockRequirement.hpp"
#include "game/unlocks/LevelUnlockRequirement.hpp"
#include "game/unlocks/MoneyUnlockRequirement.hpp"
#include "game/unlocks/StatUnlockRequirement.hpp"

namespace Quelt::Testing {
namespace {

// Many tests change State() and ask the same requirement again, so IsMet has to read the game at
// each call and must not keep a result from construction.
class UnlockRequirementsTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        StartGame();
    }
    // These references point into the configuration, and their addresses are the keys of
    // EducationsDegreeLevels. A copy of an education would not find its entry.
    const Education& Culinary() { return Configuration().Educations()[0]; }
    const Education& Law() { return Configuration().Educations()[1]; }
};

// With one argument the requirement follows the current level; the second argument replaces it for
// good. At level 3 the live one is met, while the fixed one still compares 2 with 3. An empty list
// text means that the requirement adds no line of its own.
TEST_F(UnlockRequirementsTest, LevelRequirementJudgesTheLiveOrTheGivenLevel) {
    const LevelUnlockRequirement live(3);
    const LevelUnlockRequirement fixed(3, 2);
    State().Level = 3;
    EXPECT_TRUE(live.IsMet(*gameplay));
    EXPECT_FALSE(fixed.IsMet(*gameplay)) << "a fixed level ignores the live one";
    State().Level = 2;
    EXPECT_FALSE(live.IsMet(*gameplay));
    EXPECT_EQ(live.GetNotificationText(), "Level 3");
    EXPECT_EQ(live.GetListItemText(), std::nullopt);
}

// The two texts differ on purpose of use: the notification names the stat in full, the list item
// uses its icon and short label. At 0 the notification text still exists and only the list line is
// dropped.
TEST_F(UnlockRequirementsTest, StatRequirementTextsAndTheAlwaysMetZero) {
    const CharacterStat& intelligence = *gameplay->IntelligenceStat();
    const StatUnlockRequirement two(intelligence, 2);
    const StatUnlockRequirement zero(intelligence, 0);
    EXPECT_FALSE(two.IsMet(*gameplay));
    EXPECT_TRUE(zero.IsMet(*gameplay));
    State().Intelligence().SetValue(2);
    EXPECT_TRUE(two.IsMet(*gameplay));
    EXPECT_EQ(two.GetNotificationText(), "2 Intelligence");
    EXPECT_EQ(two.GetListItemText(), "Requires 2<sprite name=Intelligence> INT");
    EXPECT_EQ(zero.GetNotificationText(), "0 Intelligence");
    EXPECT_EQ(zero.GetListItemText(), std::nullopt) << "a requirement of 0 has no line";
}

// A stat the game state does not hold counts as 0 and raises no error, so a threshold of 1 fails
// and a threshold of 0 passes.
TEST_F(UnlockRequirementsTest, StatRequirementOnAStatOutsideTheFiveReadsZero) {
    const CharacterStat luck{"luck", "", "Luck", "LCK", "Luck"};
    EXPECT_FALSE(StatUnlockRequirement(luck, 1).IsMet(*gameplay));
    EXPECT_TRUE(StatUnlockRequirement(luck, 0).IsMet(*gameplay));
}

// Having exactly the amount is enough, and one cent less is not. The value just below is built
// from a string, which keeps 1499.99 exact where a floating-point literal would be rounded.
TEST_F(UnlockRequirementsTest, MoneyRequirementNotifiesWithTheMoneyText) {
    const MoneyUnlockRequirement requirement(BigRational(1500), *gameplay);
    State().Money = BigRational("1499.99");
    EXPECT_FALSE(requirement.IsMet(*gameplay));
    State().Money = BigRational(1500);
    EXPECT_TRUE(requirement.IsMet(*gameplay));
    EXPECT_EQ(requirement.GetNotificationText(), "$1.50K");
    EXPECT_EQ(requirement.GetListItemText(), std::nullopt);
}

// A degree above the required one counts, as Culinary 3 does for 2, but it cannot make up for the
// missing Law entry. Both texts give one line per entry, and the list text repeats "Requires" on
// each.
TEST_F(UnlockRequirementsTest, EducationRequirementNeedsEveryEntryAndListsThemInOrder) {
    const EducationsUnlockRequirement requirement(Configuration(), {{&Culinary(), 2}, {&Law(), 1}});
    State().EducationsDegreeLevels.SetValue(&Culinary(), 3);
    EXPECT_FALSE(requirement.IsMet(*gameplay));
    State().EducationsDegreeLevels.SetValue(&Law(), 1);
    EXPECT_TRUE(requirement.IsMet(*gameplay));
    EXPECT_EQ(requirement.GetNotificationText(), "Diploma in Culinary Arts\nCertificate in Law");
    EXPECT_EQ(requirement.GetListItemText(), "Requires Diploma in Culinary Arts\nRequires Certificate in Law");
}

// With no entries there is nothing to fail, so the requirement is met. Its list text is an empty
// string and not nullopt, unlike the requirements that have no line, so a caller has to handle
// both.
TEST_F(UnlockRequirementsTest, EmptyEducationRequirementIsMetAndDegreesPastTheTitlesAreNumbered) {
    const EducationsUnlockRequirement none(Configuration(), {});
    EXPECT_TRUE(none.IsMet(*gameplay));
    EXPECT_EQ(none.GetListItemText(), "");
    const EducationsUnlockRequirement high(Configuration(), {{&Culinary(), 7}});
    EXPECT_EQ(high.GetNotificationText(), "Level 7 in Culinary Arts");
}

// A null education must neither crash nor count as met. The title still comes from the degree
// level, and a question mark takes the place of the name.
TEST_F(UnlockRequirementsTest, EducationThatNamesNoEducationIsNotMet) {
    const EducationsUnlockRequirement broken(Configuration(), {{nullptr, 1}});
    EXPECT_FALSE(broken.IsMet(*gameplay));
    EXPECT_EQ(broken.GetNotificationText(), "Certificate in ?");
}

// Both lists have seven entries but a different layout. A job has its level at 0, the five stats
// at 1 to 5 and the education at 6; a business has its level at 0, money at 1 and the stats from
// 2. Stats that require 0 keep their place, so the indexes do not shift from one job to another.
TEST_F(UnlockRequirementsTest, JobListsAreInTheirFixedOrder) {
    const auto list = gameplay->GetJobUnlockRequirements(Configuration().Jobs()[1]);
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[0]->GetNotificationText(), "Level 3");
    EXPECT_EQ(list[1]->GetNotificationText(), "0 Vitality");
    EXPECT_EQ(list[5]->GetNotificationText(), "0 Charisma");
    EXPECT_EQ(list[6]->GetNotificationText(), "Diploma in Culinary Arts");

    const auto business = gameplay->GetBusinessUnlockRequirements(Configuration().Businesses()[0]);
    ASSERT_EQ(business.size(), 7u);
    EXPECT_EQ(business[0]->GetNotificationText(), "Level 2");
    EXPECT_EQ(business[1]->GetNotificationText(), "$1.50K");
    EXPECT_EQ(business[2]->GetNotificationText(), "0 Vitality");
}

} // namespace
} // namespace Quelt::Testing
