/*
 * Drives the school list and the study screen of a running game through taps, then checks what the
 * screens, the game state and the haptics recorder say. A tap on the bottom bar opens the list, a
 * row's button applies for an education and opens its study screen, and a study tap starts a timed
 * action that pays and gains points when it ends. Tests therefore let time pass with Settle before
 * they read results. Changes to the tables come before Start, so that the game begins with them.
 */
#include "InterfaceSceneFixture.hpp"
#include "engine/haptics/RecordingHapticsBackend.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/EducationScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/ScreenSelectionButton.hpp"
#include "game/ui/StatusNotification.hpp"
#include "game/ui/StudyScreen.hpp"

#include <algorithm>
#include <cmath>

namespace {

using namespace Quelt;
using Engine::HapticPreset;

// The test tables: "Culinary Arts" from level 1 with degrees of 10, 20 and 30 points, each tap
// costing 1 money, 1 energy and 1 hunger; "Law" from level 4 with intelligence 2. One point a tap.
class EducationScreensTest : public Testing::InterfaceSceneTest {
protected:
    void Start() {
        StartGame();
        Settle(0.5);
    }
    EducationScreen& School() { return *parts.mainUI->educationScreen; }
    StudyScreen& Study() { return *parts.mainUI->studyScreen; }
    GameState& State() { return gameplay->GameState(); }
    const Education& Culinary() { return configuration->Educations()[0]; }
    // Looked up by ID rather than by index, so it is still found when a test inserts rows before
    // it and moves it from index 1 to 7.
    const Education& Law() { return *configuration->FindEducation("law"); }
    // at() throws for an index past the last row, so a list that is too short fails the test
    // instead of reading beyond its end.
    EducationItem& Row(std::size_t index) { return *School().EducationItems().at(index); }
    std::string Notice() { return parts.statusWarnings->universalWarning->textField->GetText(); }
    float NoticeDuration() { return parts.statusWarnings->universalWarning->FadeTween().Duration(); }
    // Searches the whole recording, so a preset played by an earlier tap counts as well. A test
    // that asks about one tap has to clear the recorder first.
    bool Played(HapticPreset preset) {
        const auto& presets = haptics.Recorder().Presets();
        return std::find(presets.begin(), presets.end(), preset) != presets.end();
    }
    // Opens the study screen on culinary arts through its row.
    void OpenCulinary() {
        // The press on a row that is still unapplied also applies, so a test continues from here
        // with culinary arts started. Each wait lets a screen switch finish before the next step.
        Tap("BottomBar/Panel/Education");
        Settle(0.4);
        Row(0).button->Press();
        Settle(0.4);
    }
    // A refused study tap returns true as well, so callers look at the action overlay to learn
    // whether studying began.
    bool TapStudy() { return Tap("Screens/StudyScreen/TapButton"); }

    // gtest builds a new fixture object for each test, so no test sees the presets of another.
    Engine::ScopedHapticsRecording haptics;
};

TEST_F(EducationScreensTest, TheSchoolButtonOpensTheListWithEveryRowInItsState) {
    Start();
    EXPECT_EQ(School().IsOpened(), false);
    EXPECT_EQ(Study().IsOpened(), false);
    ASSERT_TRUE(Tap("BottomBar/Panel/Education"));
    Settle(0.4);
    EXPECT_EQ(School().IsOpened(), true);
    EXPECT_EQ(Get("BottomBar/Panel/Education").GetComponent<ScreenSelectionButton>()->IsSelected(), true);
    ASSERT_EQ(School().EducationItems().size(), 2u);

    EXPECT_EQ(Row(0).State(), EducationItemState::Unapplied);
    EXPECT_EQ(Row(0).nameTextField->GetText(), "Culinary Arts");
    EXPECT_EQ(Row(0).degreeTextField->GetText(), "Degree: None");
    EXPECT_EQ(Row(0).buttonTextField->GetText(), "Apply");
    EXPECT_FALSE(Row(0).buttonLockedOverlay->IsActiveSelf());

    EXPECT_EQ(Row(1).State(), EducationItemState::Locked);
    EXPECT_TRUE(Row(1).buttonLockedOverlay->IsActiveSelf());
    EXPECT_EQ(Row(1).buttonTextField->GetText(), "");
    EXPECT_EQ(Row(1).levelRequirementText->GetText(), "Req lv. 4");
    EXPECT_EQ(Row(1).requirementsTextField->GetText(),
              "<color=#620606>Requires 2<sprite name=Intelligence> INT</color>\n");
    // The fill is the player's level as a share of the required one: level 1 of 4 gives 0.25.
    EXPECT_FLOAT_EQ(Row(1).buttonLockedProgressFill->GetRect()->GetAnchorMax().x, 0.25f);
}

TEST_F(EducationScreensTest, ApplyingStartsTheEducationAndOpensItsStudyScreen) {
    Start();
    OpenCulinary();
    EXPECT_TRUE(gameplay->IsEducationStarted(Culinary()));
    EXPECT_EQ(Row(0).State(), EducationItemState::Started);
    EXPECT_EQ(Row(0).buttonTextField->GetText(), "Continue");
    EXPECT_EQ(Study().IsOpened(), true);
    EXPECT_EQ(Study().Education(), &Culinary());
    // The school button stays selected on the study screen, although the list itself is no longer
    // the one shown.
    EXPECT_EQ(Get("BottomBar/Panel/Education").GetComponent<ScreenSelectionButton>()->IsSelected(), true);
    EXPECT_EQ(Study().educationNameTextField->GetText(), "Culinary Arts");
    EXPECT_EQ(Study().currentDegreeTextField->GetText(), "Degree: None");
    EXPECT_EQ(Study().nextDegreeTextField->GetText(), "Degree: Certificate");
    EXPECT_EQ(Study().degreeProgressText->GetText(), "0/10");
    EXPECT_EQ(Study().energyCostTextField->GetText(), "- 1 <sprite name=\"Energy\">");
    EXPECT_EQ(Study().moneyCostTextField->GetText(), "- 1.00 <sprite name=\"Money\">");
    EXPECT_EQ(Study().experienceGainTextField->GetText(), "+ 1 Study <sprite name=\"Education\">");

    // The close button goes back to the list.
    ASSERT_TRUE(Tap("Screens/StudyScreen/DegreeCard/Close"));
    Settle(0.4);
    EXPECT_EQ(School().IsOpened(), true);
    EXPECT_EQ(Study().IsOpened(), false);
}

TEST_F(EducationScreensTest, ExactlyEnoughEnergyAndMoneyAllowATapThatPaysAtTheEnd) {
    Start();
    OpenCulinary();
    // Energy and money equal the price of one tap, the lowest amounts that must be accepted. A
    // comparison that asked for more than the price would refuse this tap.
    gameplay->SetEnergy(1);
    State().Money = BigRational(1);
    ASSERT_TRUE(TapStudy());
    EXPECT_TRUE(parts.actionOverlay->IsActionPerforming());
    // Nothing is paid at the start: the money is still 1 here and reaches 0 once the action has
    // ended.
    EXPECT_EQ(State().Money, BigRational(1));
    Settle(0.75);
    EXPECT_GT(Study().progressFill->GetFillAmount(), 0.2f); // halfway through the 1.5 s action
    // Together with the 0.75 seconds above this makes 2.75, well past the 1.5 second action, which
    // also leaves the progress bar time to come to rest at 1/10.
    Settle(2.0);
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_EQ(State().Energy.CurrentValue, 0);
    EXPECT_EQ(State().EducationsExperiences.GetValue(&Culinary()), 1);
    EXPECT_EQ(Study().degreeProgressText->GetText(), "1/10");
    EXPECT_NEAR(Study().degreeProgressBar->CurrentProgress(), 0.1f, 1e-4f);
    EXPECT_TRUE(Played(HapticPreset::Selection));
    EXPECT_TRUE(Played(HapticPreset::MediumImpact));
}

TEST_F(EducationScreensTest, ATapShortOfEnergyOrMoneyIsRefusedWithAWarning) {
    struct Case {
        int energy;
        int money;
        const char* notice;
    };
    // With both at zero the energy text is shown, so missing energy takes precedence over missing
    // money. The third case has energy to spare and lacks only the money.
    const Case cases[] = {{0, 5, "Too tired!"}, {0, 0, "Too tired!"}, {5, 0, "Not enough money!"}};
    Start();
    OpenCulinary();
    for (const Case& c : cases) {
        // Without this the Warning of the first case would satisfy the check in the later ones.
        haptics.Recorder().Clear();
        gameplay->SetEnergy(c.energy);
        State().Money = BigRational(c.money);
        ASSERT_TRUE(TapStudy());
        EXPECT_FALSE(parts.actionOverlay->IsActionPerforming()) << c.notice;
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_TRUE(Played(HapticPreset::Warning)) << c.notice;
        EXPECT_EQ(State().EducationsExperiences.GetValue(&Culinary()), 0);
    }
}

TEST_F(EducationScreensTest, TheLastDegreeClosesTheStudyScreenAndTheRowReadsCompleted) {
    Start();
    OpenCulinary();
    // Two degrees are held and the third needs 30 points, so from 29 a single point completes the
    // education. Writing the state directly replaces 10 + 20 + 29 = 59 taps.
    State().EducationsDegreeLevels.SetValue(&Culinary(), 2);
    State().EducationsExperiences.SetValue(&Culinary(), 29);
    State().Money = BigRational(10);
    ASSERT_TRUE(TapStudy());
    Settle(1.6);
    EXPECT_TRUE(gameplay->IsEducationCompleted(Culinary()));
    EXPECT_EQ(Notice(), "Culinary Arts completed!");
    EXPECT_FLOAT_EQ(NoticeDuration(), 2.5f);
    EXPECT_EQ(Study().IsOpened(), false);
    EXPECT_FALSE(Study().GetSceneObject().IsActiveSelf());
    // The list is shown again rather than an empty screen area.
    Settle(0.4);
    EXPECT_EQ(School().IsOpened(), true);
    EXPECT_EQ(Row(0).State(), EducationItemState::Completed);
    EXPECT_EQ(Row(0).buttonTextField->GetText(), "Completed");
    EXPECT_EQ(Row(0).degreeTextField->GetText(), "Degree: Bachelor");

    // A completed row still opens its study screen, which shows that education and refuses to study.
    Row(0).button->Press();
    Settle(0.4);
    EXPECT_EQ(Study().educationNameTextField->GetText(), "Culinary Arts");
    EXPECT_EQ(Study().currentDegreeTextField->GetText(), "Degree: Bachelor");
    EXPECT_EQ(Study().degreeProgressText->GetText(), "Completed");
    // Drops the presets of the finishing tap and the row press, so the last check covers this
    // refusal alone: it shows a notice but plays no Warning.
    haptics.Recorder().Clear();
    ASSERT_TRUE(TapStudy());
    EXPECT_FALSE(parts.actionOverlay->IsActionPerforming());
    EXPECT_EQ(Notice(), "Education finished!");
    EXPECT_FALSE(Played(HapticPreset::Warning));
}

TEST_F(EducationScreensTest, PointsLeftOverFromADegreeFillTheBarOfTheNextOne) {
    tables.general.StudyPointsPerTap = 3;
    Start();
    OpenCulinary();
    // One tap brings the points to 9 + 3 = 12. The first degree uses up 10, and the other 2 count
    // towards the next degree's 20, which gives "2/20" and a bar at 0.1.
    State().EducationsExperiences.SetValue(&Culinary(), 9);
    State().Money = BigRational(10);
    ASSERT_TRUE(TapStudy());
    // Stops 0.05 seconds after the action's end, while the indicator still stands at the full bar.
    // A longer wait could miss that moment and find the bar already showing the next degree.
    Settle(1.55);
    EXPECT_EQ(State().EducationsDegreeLevels.GetValue(&Culinary()), 1);
    // Reported as a completion: the change indicator shows the bar filling up first.
    EXPECT_FLOAT_EQ(Study().degreeProgressBar->ChangeIndicatorProgress(), 1.0f);
    Settle(1.5);
    EXPECT_EQ(Study().degreeProgressText->GetText(), "2/20");
    EXPECT_NEAR(Study().degreeProgressBar->CurrentProgress(), 0.1f, 1e-4f);
    EXPECT_EQ(Study().currentDegreeTextField->GetText(), "Degree: Certificate");
}

TEST_F(EducationScreensTest, ALockedRowTakesTheTouchAndNamesEveryMissingRequirement) {
    Start();
    Tap("BottomBar/Panel/Education");
    Settle(0.4);
    // Tapped where the row's button is: the locked overlay lies on top and answers.
    ASSERT_TRUE(interface.TapObject(Row(1).button->GetSceneObject()));
    EXPECT_EQ(Notice(), "This education requires:\nLevel 4\n2 Intelligence");
    // Fits 1.5 seconds plus 0.2 for each missing requirement, here two: 1.5 + 0.4 = 1.9.
    EXPECT_FLOAT_EQ(NoticeDuration(), 1.9f);
    EXPECT_FALSE(gameplay->IsEducationStarted(Law()));
    EXPECT_EQ(Study().IsOpened(), false);
}

TEST_F(EducationScreensTest, ZeroRequiredLevelsAndStudyPointsDrawFullNotBroken) {
    // Both values are what progress is measured against, so a plain division would divide by zero.
    // The rule is that nothing required counts as fully reached.
    tables.educations[1].RequiredLevel = 0;
    tables.educations[0].Degrees[0].StudyPoints = 0;
    Start();
    Tap("BottomBar/Panel/Education");
    Settle(0.4);
    ASSERT_EQ(Row(1).State(), EducationItemState::Locked); // by intelligence alone
    const float fill = Row(1).buttonLockedProgressFill->GetRect()->GetAnchorMax().x;
    EXPECT_FLOAT_EQ(fill, 1.0f);
    Row(0).button->Press();
    Settle(0.4);
    EXPECT_EQ(Study().degreeProgressText->GetText(), "0/0");
    EXPECT_FLOAT_EQ(Study().degreeProgressBar->CurrentProgress(), 1.0f);
    // The next tap earns the free degree.
    State().Money = BigRational(10);
    ASSERT_TRUE(TapStudy());
    Settle(1.6);
    // The free degree uses up no points, so the point of this tap is left over whole and counts
    // towards the second degree.
    EXPECT_EQ(State().EducationsDegreeLevels.GetValue(&Culinary()), 1);
    EXPECT_EQ(Study().degreeProgressText->GetText(), "1/20");
}

TEST_F(EducationScreensTest, ContinuingALevelUpOpensTheListOnTheNewEducationAndClearsTheMark) {
    tables.educations[1].RequiredIntelligence = 0; // law then opens at level 4, where no job does
    // Open from the start, so law stays the only new one, and enough of them to push law below the fold.
    Education filler = tables.educations[0];
    filler.ID = "filler";
    tables.educations.insert(tables.educations.begin() + 1, 6, filler);
    // Inserting into the vector can move its elements, which leaves older pointers to them
    // dangling. The job's requirement is therefore pointed at the first education again before the
    // game starts.
    tables.jobs[1].EducationsRequirements[0].Education = &tables.educations[0];
    Start();
    ASSERT_EQ(&Law(), &configuration->Educations()[7]);
    State().SetNewEducationToCheck(&Law());
    Settle(0.6);
    // The badge shows and hides by scaling, so 1 means fully shown and 0 hidden; the waits let
    // that movement end.
    EXPECT_EQ(parts.mainUI->educationsCheckOutIcon->GetSceneObject().GetLocalScale().x, 1.0f);
    parts.mainUI->OpenLevelUpPopup(4);
    Settle(0.5);
    ASSERT_TRUE(Tap("Popups/LevelUpPopup/Panel/Continue"));
    Settle(0.4);
    EXPECT_EQ(School().IsOpened(), true);
    EXPECT_GT(School().scrollView->GetContent()->GetAnchoredPosition().y, 300.0f); // scrolled down to law
    // Opening the list on the new education clears the mark in the state, and the badge follows
    // it.
    EXPECT_EQ(State().NewEducationToCheck, nullptr);
    Settle(0.6);
    EXPECT_EQ(parts.mainUI->educationsCheckOutIcon->GetSceneObject().GetLocalScale().x, 0.0f);
}

} // namespace
