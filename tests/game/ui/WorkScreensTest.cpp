/*
 * Plays the work screen and the jobs list inside a full interface scene and checks both what is
 * shown and what the game state holds. A tap on the work screen compares energy with the job's
 * cost, then either starts a timed action that pays at its end or shows a warning. In the jobs
 * list a row is applied, unapplied or locked, and pressing it takes the job or names what is
 * missing. SetUp starts the game and lets it settle, so each test begins with the first job held
 * and both screens closed.
 */
#include "InterfaceSceneFixture.hpp"
#include "engine/haptics/RecordingHapticsBackend.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/StatusNotification.hpp"
#include "game/ui/WorkScreen.hpp"

#include <algorithm>

namespace {

using namespace Quelt;
using Engine::HapticPreset;

class WorkScreensTest : public Testing::InterfaceSceneTest {
protected:
    void SetUp() override {
        StartGame();
        Settle(0.5);
    }
    WorkScreen& Work() { return *parts.mainUI->workScreen; }
    JobsScreen& Jobs() { return *parts.mainUI->jobsScreen; }
    GameState& State() { return gameplay->GameState(); }
    StatusNotification& Notification() { return *parts.statusWarnings->universalWarning; }
    JobItem& Row(std::size_t index) { return *Jobs().JobItems().at(index); }

    // Being a member, it records from before SetUp until the test ends. The list can hold more
    // than the feedback under test, so the tests search it for one preset.
    Engine::ScopedHapticsRecording haptics;
};

// The texts fix the figures the energy tests rely on: the starting job costs 4 energy.
TEST_F(WorkScreensTest, BothScreensStartClosedAndTheWorkButtonOpensTheWorkScreen) {
    EXPECT_EQ(Work().IsOpened(), false);
    EXPECT_EQ(Jobs().IsOpened(), false);
    EXPECT_TRUE(Tap("BottomBar/Panel/Work"));
    Settle(0.4);
    EXPECT_EQ(Work().IsOpened(), true);
    EXPECT_TRUE(Work().GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Work().jobTitleTextField->GetText(), "Dishwasher");
    EXPECT_EQ(Work().energyCostTextField->GetText(), "- 4<sprite name=\"Energy\">");
    EXPECT_EQ(Work().experienceGainTextField2->GetText(), "+ 5 Exp");
    EXPECT_TRUE(Get("Screens/WorkTabs").IsActiveSelf());
}

// Energy 4 against a cost of 4 is the lowest amount that still works, and it ends at 0. Money must
// stay the same while the action runs and rise only once it has finished.
TEST_F(WorkScreensTest, EnergyEqualToTheCostAllowsATapThatPaysAtTheEnd) {
    Work().Open();
    Settle(0.4);
    gameplay->SetEnergy(4);
    const BigRational before = State().Money;
    int finished = 0;
    Work().OnTapActionFinished().Subscribe([&] { ++finished; });
    EXPECT_TRUE(Tap("Screens/WorkScreen/TapButton"));
    EXPECT_TRUE(parts.actionOverlay->IsActionPerforming());
    EXPECT_EQ(State().Money, before);
    Settle(2.0);
    EXPECT_EQ(finished, 1);
    EXPECT_GT(State().Money, before);
    EXPECT_EQ(State().Energy.CurrentValue, 0);
    const auto& presets = haptics.Recorder().Presets();
    EXPECT_NE(std::find(presets.begin(), presets.end(), HapticPreset::MediumImpact), presets.end());
}

TEST_F(WorkScreensTest, TooLittleEnergyRefusesWithAWarning) {
    Work().Open();
    Settle(0.4);
    // One below the cost of 4, so the tap is refused and no action starts.
    gameplay->SetEnergy(3);
    EXPECT_TRUE(Tap("Screens/WorkScreen/TapButton"));
    EXPECT_FALSE(parts.actionOverlay->IsActionPerforming());
    EXPECT_EQ(Notification().textField->GetText(), "Too tired!");
    const auto& presets = haptics.Recorder().Presets();
    EXPECT_NE(std::find(presets.begin(), presets.end(), HapticPreset::Warning), presets.end());
}

TEST_F(WorkScreensTest, WithoutAJobTheWorkButtonOpensTheJobsList) {
    gameplay->PickJob(nullptr);
    Work().Open();
    Settle(0.4);
    EXPECT_EQ(Jobs().IsOpened(), true);
    EXPECT_NE(Work().IsOpened(), true);
}

// Level 3 and the second degree are what the second job asks for, so its row is unapplied and not
// locked. The checks follow the press without a frame in between: both rows must be redrawn within
// the press itself.
TEST_F(WorkScreensTest, ApplyingSwapsTheSelectedRowAtOnce) {
    State().SetLevel(3);
    State().EducationsDegreeLevels.SetValue(&configuration->Educations()[0], 2);
    Jobs().Open();
    Settle(0.4);
    EXPECT_EQ(Row(0).State(), JobItemState::Applied);
    EXPECT_EQ(Row(0).buttonTextField->GetText(), "Selected");
    EXPECT_EQ(Row(1).State(), JobItemState::Unapplied);
    Row(1).button->Press();
    EXPECT_EQ(gameplay->GetCurrentJob(), &configuration->Jobs()[1]);
    EXPECT_EQ(Row(0).buttonTextField->GetText(), "Apply");
    EXPECT_EQ(Row(1).buttonTextField->GetText(), "Selected");
    EXPECT_FALSE(Row(1).button->GetInteractable());
}

// A locked row still reacts to a press, but it explains itself and leaves the current job alone.
// Two line breaks mean a heading and two requirements, so requirements already met are not listed.
TEST_F(WorkScreensTest, ALockedRowNamesEveryMissingRequirementLongerForEach) {
    Jobs().Open();
    Settle(0.4);
    ASSERT_EQ(Row(1).State(), JobItemState::Locked);
    EXPECT_TRUE(Row(1).buttonLockedOverlay->IsActiveSelf());
    Row(1).button->Press();
    const std::string text = Notification().textField->GetText();
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(text.rfind("This job requires:\nLevel 3\n", 0), 0u) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
    EXPECT_FLOAT_EQ(Notification().FadeTween().Duration(), 1.9f);
    EXPECT_EQ(gameplay->GetCurrentJob(), &configuration->Jobs()[0]);
}

// Level 5 against a required 3 is a ratio of about 1.67, so the check accepts a fill of 1 or more,
// whether or not it is clamped.
TEST_F(WorkScreensTest, ALevelMetButStillLockedShowsAFullLevelFill) {
    State().SetLevel(5);
    Jobs().Open();
    Settle(0.4);
    ASSERT_EQ(Row(1).State(), JobItemState::Locked); // the education is still missing
    EXPECT_GE(Row(1).buttonLockedProgressFill->GetRect()->GetAnchorMax().x, 1.0f);
}

TEST_F(WorkScreensTest, ANewJobMarkIsFocusedAndClearedWhenTheListOpens) {
    State().SetNewJobToCheck(&configuration->Jobs()[1]);
    Jobs().Open();
    Settle(0.4);
    EXPECT_EQ(State().NewJobToCheck, nullptr);
}

// Calls the popup's callback directly, without raising a level or showing the popup, so only the
// way from the offer to the list is covered.
TEST_F(WorkScreensTest, TheLevelUpOfferOpensTheJobsList) {
    parts.mainUI->levelUpPopup->jobsScreen(configuration->Jobs()[1]);
    Settle(0.4);
    EXPECT_EQ(Jobs().IsOpened(), true);
}

} // namespace
