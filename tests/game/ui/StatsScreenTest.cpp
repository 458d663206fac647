/*
 * Checks the character screen against a running game: the values it shows, how it follows changes
 * while open, and the prestige purchase made from it. Tests change the state through the gameplay
 * rules or directly and then let a short time pass, since the open screen picks up changes by
 * itself. Tests that alter the tables or the scene do so before starting the game. The formatting
 * of the played time is also checked on its own, without a game.
 */
#include "game/ui/StatsScreen.hpp"

#include "InterfaceSceneFixture.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/StatusNotification.hpp"
#include "game/ui/WorkScreen.hpp"

namespace {

using namespace Quelt;

// The prestige table costs 10 Life Gems for level 1 (x1.5) and 20 for level 2 (x2.0), its last row.
class StatsScreenTest : public Testing::InterfaceSceneTest {
protected:
    // Called by the tests themselves and not from SetUp, because some of them have to change the
    // tables or add components before the game starts.
    void StartAndOpen() {
        StartGame();
        Settle(0.5);
        Stats().Open();
        Settle(0.5);
    }
    StatsScreen& Stats() { return *parts.mainUI->statsScreen; }
    GameState& State() { return gameplay->GameState(); }
    std::string Text(const Engine::Ref<Engine::RichTextLabel>& label) { return label->GetText(); }
    // Reads the shared warning label without clearing it, so a text stays visible to later calls
    // until another one replaces it.
    std::string Shown() { return parts.statusWarnings->universalWarning->textField->GetText(); }
    // The stat's id is also the name of its tile in the scene, so a wrong id fails at the lookup
    // of the tile.
    std::string StatValue(const std::string& id) {
        return Get("Screens/StatsScreen/Stats/Layout/" + id + "/Value")
            .GetComponent<Engine::RichTextLabel>()
            ->GetText();
    }
};

TEST_F(StatsScreenTest, TheAvatarOpensTheScreenAndCloseReturnsToTheScreenBefore) {
    StartGame();
    Settle(0.5);
    EXPECT_EQ(Stats().IsOpened(), false);
    // The work screen is opened first, so that closing has to return to the screen that was really
    // open before.
    parts.mainUI->workScreen->Open();
    Settle(0.5);
    EXPECT_TRUE(Tap("TopBar/Panel/Avatar"));
    Settle(0.5);
    EXPECT_EQ(Stats().IsOpened(), true);
    EXPECT_NE(parts.mainUI->workScreen->IsOpened(), true);
    EXPECT_TRUE(Tap("Screens/StatsScreen/Close"));
    Settle(0.5);
    EXPECT_EQ(Stats().IsOpened(), false);
    EXPECT_FALSE(Stats().GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(parts.mainUI->workScreen->GetSceneObject().IsActiveSelf());
}

TEST_F(StatsScreenTest, TheScreenShowsTheCharacterAndFollowsChangesWhileOpen) {
    StartAndOpen();
    EXPECT_EQ(Text(Stats().jobValueTextField), "Dishwasher");
    EXPECT_EQ(Text(Stats().educationValueTextField), "None");
    EXPECT_EQ(Text(Stats().multiplierValueTextField), "x1.00");
    EXPECT_EQ(Text(Stats().lifeGemsTextField), "0 <sprite name=\"LifeCrystal\">");
    EXPECT_EQ(Text(Stats().multiplierUpgradeCostText), "10 <sprite name=\"LifeCrystal\">");
    EXPECT_EQ(Text(Stats().healthBar->valueTextField), "100/100");

    // The highest degree over all educations, whichever it is.
    State().EducationsDegreeLevels.SetValue(&configuration->Educations()[1], 1);
    // Written second, yet it belongs to the first education. The screen has to pick degree 2 over
    // degree 1 by comparing them, not by their position.
    State().EducationsDegreeLevels.SetValue(&configuration->Educations()[0], 2);
    State().Money = BigRational(1000);
    gameplay->SetEnergy(20);
    gameplay->SetStatValue(gameplay->IntelligenceStat(), 4);
    // Nothing asks for a redraw here: all the changes above have to be found by the open screen
    // within this short time.
    Settle(0.1);
    EXPECT_EQ(Text(Stats().educationValueTextField), "Diploma");
    EXPECT_EQ(Text(Stats().netWorthValueTextField), "$1.00K");
    EXPECT_EQ(Text(Stats().energyBar->valueTextField), "20/100");
    // The text and the bar are separate outputs of the same pair: 20 of 100 gives a fill of 0.2.
    EXPECT_FLOAT_EQ(Stats().energyBar->statusBar->CurrentProgress(), 0.2f);
    EXPECT_EQ(StatValue("intelligence"), "4");
    EXPECT_EQ(StatValue("charisma"), "0");
}

TEST_F(StatsScreenTest, WithoutAJobTheScreenSaysUnemployedAndTheAvatarHasNoPicture) {
    StartAndOpen();
    // A null job is a valid state and means that the character has none.
    gameplay->PickJob(nullptr);
    Settle(0.1);
    EXPECT_EQ(Text(Stats().jobValueTextField), "Unemployed");
    // Only the image component is switched off, so no empty picture is drawn in the avatar.
    EXPECT_FALSE(Stats().avatar->avatarImage->IsEnabled());
}

TEST_F(StatsScreenTest, PrestigeNeedsExactlyTheNextLevelsCostAndKeepsTheLastRowsBeyondTheTable) {
    StartAndOpen();
    // One gem short of the 10 that level 1 costs: the press has to leave both the level and the
    // gems alone.
    State().LifeGems = std::int64_t{9};
    Stats().prestigeUpgradeButton->Press();
    EXPECT_EQ(Shown(), "Not enough Life Gems!");
    EXPECT_EQ(State().PrestigeLevel.Value(), 0);
    EXPECT_EQ(State().LifeGems.Value(), 9);

    // Exactly the cost is enough and leaves 0. The shown multiplier and the next cost move on at
    // once, without a frame in between.
    State().LifeGems = std::int64_t{10};
    Stats().prestigeUpgradeButton->Press();
    EXPECT_EQ(State().PrestigeLevel.Value(), 1);
    EXPECT_EQ(State().LifeGems.Value(), 0);
    EXPECT_EQ(Text(Stats().multiplierValueTextField), "x1.50");
    EXPECT_EQ(Text(Stats().multiplierUpgradeCostText), "20 <sprite name=\"LifeCrystal\">");

    // Level 2 is the table's last row; the levels beyond it cost and multiply as that row does.
    for (int level : {2, 3}) {
        // The gems are filled up to 20 in each round, because the purchase before used them all.
        // Level 3 has no row of its own, so it keeps the cost of 20 and the factor of 2.0.
        State().LifeGems = std::int64_t{20};
        Stats().prestigeUpgradeButton->Press();
        EXPECT_EQ(State().PrestigeLevel.Value(), level);
        EXPECT_EQ(Text(Stats().multiplierValueTextField), "x2.00");
        EXPECT_EQ(Text(Stats().multiplierUpgradeCostText), "20 <sprite name=\"LifeCrystal\">");
    }
}

TEST_F(StatsScreenTest, TimePlayedReadsDaysHoursMinutesAndSeconds) {
    using Engine::TimeSpan;
    // The first case is 93784 seconds, made of 1 day, 2 hours, 3 minutes and 4 seconds. The others
    // show that days may take more than two digits, that a fraction of a second is cut off and not
    // rounded up, and that a negative span reads as zero.
    const struct {
        TimeSpan played;
        const char* text;
    } cases[] = {
        {TimeSpan::FromSeconds(((1 * 24 + 2) * 60 + 3) * 60 + 4), "01:02:03:04"},
        {TimeSpan::FromDays(123) + TimeSpan::FromSeconds(59), "123:00:00:59"},
        {TimeSpan::FromSeconds(0.999), "00:00:00:00"},
        {TimeSpan::FromSeconds(-5), "00:00:00:00"}, // a launch time from a damaged save lies ahead
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatsScreen::FormatTimePlayed(c.played), c.text);
    }

    StartAndOpen();
    // The session is made to start now, so it adds almost nothing to the two days that lie between
    // the first launch and the session's start.
    State().SessionStartTime = Engine::Time::GameTimeAsDouble();
    State().FirstGameLaunchTime = State().SessionStartDateTime - TimeSpan::FromDays(2);
    Settle(0.1);
    // The seconds are left out of the comparison, since they depend on how much time has run since
    // the session start was set.
    EXPECT_EQ(Text(Stats().timePlayedValueTextField).substr(0, 9), "02:00:00:");
}

TEST_F(StatsScreenTest, AVitalWithAMaximumOfZeroShowsAnEmptyBar) {
    // Set before the start, so that the game begins with a maximum of 0. The bar's share would
    // then be 0 divided by 0, and it has to come out as an empty bar.
    tables.vitality = {{0, 0}};
    StartAndOpen();
    EXPECT_EQ(State().Health.MaxValue, 0);
    EXPECT_EQ(Text(Stats().healthBar->valueTextField), "0/0");
    EXPECT_FLOAT_EQ(Stats().healthBar->statusBar->CurrentProgress(), 0.0f);
}

TEST_F(StatsScreenTest, AStatTileForAStatTheRulesDoNotKnowIsNeverWritten) {
    Engine::SceneObject& extra = Get("Screens/StatsScreen/Stats/Layout/charisma");
    auto& stranger = extra.AddComponent<CharacterStatUI>();
    stranger.statId = "luck";
    // The extra tile is pointed at the label holding the name "Charisma". If the screen wrote a
    // value to the unknown stat, that text would be overwritten, which the last check would show.
    stranger.valueTextField = extra.Find("Name")->GetComponent<Engine::RichTextLabel>();
    StartAndOpen();
    EXPECT_EQ(stranger.CharacterStat(), nullptr);
    EXPECT_EQ(stranger.valueTextField->GetText(), "Charisma");
}

} // namespace
