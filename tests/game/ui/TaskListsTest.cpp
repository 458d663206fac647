// The tasks board over the flat: its tabs, the daily rows, claims and the renewal countdown.
#include "HomeScreensFixture.hpp"
#include "ManualTask.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/tasks/GameplayTasks.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/TasksListPopupScreen.hpp"

namespace {

using namespace Quelt;
using Testing::ManualDefinition;

// Row i shows State().Tasks[i], so the tests address rows by place in the list: 0 is e0, 1 is m0,
// 2 is h0 and 3 is a0. A test that reads tasks or rows calls Play first.
class TaskListsTest : public Testing::HomeScreensFixture {
protected:
    // Easy e0 (complete) and e1, Medium m0 (half done), Hard h0, Ad a0; the first offer is e0, m0, h0,
    // and the ad task is added after it.
    void Play() {
        // The number after the category is the reward in gems and the last one is the progress
        // from 0 to 1; left out, the task is not complete. Only e1 is missing from the first
        // offer, which makes it the replacement once e0 is claimed.
        StartGameWithTasks({ManualDefinition("e0", TaskCategory::Easy, 3, "Work once", 1.0f),
                            ManualDefinition("e1", TaskCategory::Easy, 4, "Work twice"),
                            ManualDefinition("m0", TaskCategory::Medium, 8, "Eat 10 meals", 0.5f),
                            ManualDefinition("h0", TaskCategory::Hard, 20, "Read a book"),
                            ManualDefinition("a0", TaskCategory::Ad, 5, "Watch an ad")});
        GameplayTasks::GenerateAdTask(*gameplay);
        Settle(0.5);
    }
    void OpenBoard() {
        // A failed assertion here leaves only this helper, not the calling test, which then goes
        // on with the board still closed.
        ASSERT_TRUE(Tap("Screens/HomeScreen/TasksButton"));
        Settle(0.5);
    }
    TasksListPopupScreen& Board() { return *parts.mainUI->homeScreen->tasksListPopupScreen; }
    TasksListDailyTasks& Daily() { return *Board().dailyTasks; }
    TaskItem& Row(std::size_t index) { return *Daily().taskItems.at(index); }
    GameState& State() { return gameplay->GameState(); }
    static bool Shown(const TaskItem& row) { return row.GetSceneObject().IsActiveSelf(); }
};

TEST_F(TaskListsTest, TheBoardStartsClosedAndOpensOnTheDailyTab) {
    Play();
    EXPECT_EQ(Board().IsOpened(), false);
    EXPECT_FALSE(Board().board->IsActiveSelf());
    OpenBoard();
    EXPECT_EQ(Board().IsOpened(), true);
    EXPECT_TRUE(Board().board->IsActiveSelf());
    EXPECT_EQ(Daily().IsOpened(), true);
    EXPECT_EQ(Board().lifeGoals->IsOpened(), false);
    // The selected tab is marked by an override sprite on its image; a tab that is not selected
    // has none, hence the comparisons with nullptr.
    const auto image = [](const Engine::Ref<Engine::Button>& tab) {
        return tab->GetSceneObject().GetComponent<Engine::InterfaceImage>();
    };
    EXPECT_EQ(image(Board().dailyTasksButton)->GetOverrideSprite(), Board().selectedButtonSprite);
    EXPECT_EQ(image(Board().lifeGoalsTasksButton)->GetOverrideSprite(), nullptr);

    ASSERT_TRUE(Tap("TasksLayer/TasksListPopup/Board/LifeGoalsTab"));
    EXPECT_EQ(Daily().IsOpened(), false);
    EXPECT_FALSE(Daily().GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Board().lifeGoals->IsOpened(), true);
    EXPECT_EQ(image(Board().lifeGoalsTasksButton)->GetOverrideSprite(), Board().selectedButtonSprite);
    EXPECT_EQ(image(Board().dailyTasksButton)->GetOverrideSprite(), nullptr);

    ASSERT_TRUE(Tap("TasksLayer/TasksListPopup/Board/Close"));
    EXPECT_EQ(Board().IsOpened(), false);
    // IsOpened turns false with the tap itself, but the board object is only checked after the
    // closing animation has had time to end.
    Settle(0.6);
    EXPECT_FALSE(Board().board->IsActiveSelf());
}

TEST_F(TaskListsTest, TheBoardIsHiddenFromTheFirstFrame) {
    driver.RunFrame();
    EXPECT_EQ(Board().IsOpened(), false);
    EXPECT_FALSE(Board().board->IsActiveSelf());
    EXPECT_TRUE(Board().boardEntryAnimation->Tracker().ActiveTweens().empty()); // hidden at once, not faded
}

TEST_F(TaskListsTest, EachRowShowsOneTaskInListOrder) {
    Play();
    OpenBoard();
    const char* ids[] = {"e0", "m0", "h0", "a0"};
    for (std::size_t i = 0; i < 4; ++i) {
        // Adds the row index to a failure message, which would otherwise not tell which pass of
        // the loop failed.
        SCOPED_TRACE(i);
        ASSERT_TRUE(Shown(Row(i)));
        EXPECT_EQ(Row(i).Task()->ID(), ids[i]);
        EXPECT_EQ(Row(i).descriptionText->GetText(), State().Tasks[i]->Description());
    }
    EXPECT_EQ(Row(3).rewardText->GetText(), "Earns 5 <sprite name=\"LifeCrystal\">");
}

// The bar is drawn through anchors: a minimum of 0 and a maximum of 0.5 make the fill cover the
// left half of its parent for a progress of 0.5. The complete e0 is the opposite case, unlocked
// and pressable.
TEST_F(TaskListsTest, AHalfDoneTaskShowsAHalfBarAndCannotBeClaimed) {
    Play();
    OpenBoard();
    TaskItem& medium = Row(1);
    EXPECT_FLOAT_EQ(medium.progressBarFill->GetRect()->GetAnchorMax().x, 0.5f);
    EXPECT_FLOAT_EQ(medium.progressBarFill->GetRect()->GetAnchorMin().x, 0.0f);
    EXPECT_TRUE(medium.lockedOverlay->IsActiveSelf());
    EXPECT_FALSE(medium.button->GetInteractable());

    TaskItem& easy = Row(0);
    EXPECT_FALSE(easy.lockedOverlay->IsActiveSelf());
    EXPECT_TRUE(easy.button->GetInteractable());
}

// Completing a task does not touch its row. The row picks the change up when a frame runs, so the
// overlay is still there straight after ForceComplete.
TEST_F(TaskListsTest, ATaskCompletedWhileShownUnlocksItsRowOnTheNextFrame) {
    Play();
    OpenBoard();
    State().Tasks[2]->ForceComplete();
    EXPECT_TRUE(Row(2).lockedOverlay->IsActiveSelf());
    driver.RunFrame();
    EXPECT_FALSE(Row(2).lockedOverlay->IsActiveSelf());
    EXPECT_TRUE(Row(2).button->GetInteractable());
}

TEST_F(TaskListsTest, AClaimWithoutReplacementClosesTheRowsSlot) {
    Play();
    OpenBoard();
    State().Tasks[3]->ForceComplete();
    // The row needs this frame to unlock its claim button before the tap.
    driver.RunFrame();
    const std::int64_t gems = State().LifeGems.Value();
    ASSERT_TRUE(Tap("TasksLayer/TasksListPopup/Board/DailyTasks/Rows/Task3/Content/Claim"));
    EXPECT_EQ(State().LifeGems.Value(), gems + 5);
    // While the row collapses, the animation's layout element must outrank the row's own, or its
    // shrinking preferred height would have no effect on the layout. It ends at 0, which closes
    // the gap.
    EXPECT_GT(Row(3).AnimationLayoutElement()->GetLayoutPriority(), Row(3).layoutElement->GetLayoutPriority());
    Settle(0.5);
    EXPECT_FALSE(Shown(Row(3)));
    EXPECT_FLOAT_EQ(Row(3).AnimationLayoutElement()->GetPreferredHeight(), 0.0f);

    // The Ad category has no further template; later refreshes keep the claimed task's row hidden.
    Daily().UpdateTaskItems();
    EXPECT_FALSE(Shown(Row(3)));
    // The claimed task stays in the list, so index 3 is still valid and the other rows keep their
    // indexes.
    EXPECT_TRUE(State().Tasks[3]->Claimed);
}

// Row 2 must end at exactly the height row 1 had, and row 0 must not move. An inactive row that
// still took up space would fail the first of these.
TEST_F(TaskListsTest, AClaimedRowCollapsesAndTheRowsBelowMoveUp) {
    Play();
    OpenBoard();
    // Reads the live position at each call, so the values from before the claim have to be stored
    // before the tap.
    auto top = [this](std::size_t i) {
        return Row(i).GetSceneObject().GetComponent<Engine::InterfaceRect>()->GetAnchoredPosition().y;
    };
    const float secondRowBefore = top(1);
    const float firstRow = top(0);
    // e0 has a successor, so use the Medium task without one: complete and claim it.
    State().Tasks[1]->ForceComplete();
    driver.RunFrame();
    const float thirdRowBefore = top(2);
    ASSERT_TRUE(Tap("TasksLayer/TasksListPopup/Board/DailyTasks/Rows/Task1/Content/Claim"));
    Settle(0.5);
    EXPECT_FALSE(Shown(Row(1)));
    EXPECT_FLOAT_EQ(top(2), secondRowBefore);
    EXPECT_GT(top(2), thirdRowBefore); // y grows upwards
    EXPECT_FLOAT_EQ(top(0), firstRow);
}

// Row 0 is reused for the next task: it collapses, takes e1 and grows again, which the 0.6 seconds
// must cover. Full content scale and a priority back at 0 show that the animation has handed the
// layout back to the row.
TEST_F(TaskListsTest, AClaimWithAReplacementRegrowsTheRowWithTheNextTask) {
    Play();
    OpenBoard();
    const std::int64_t gems = State().LifeGems.Value();
    ASSERT_TRUE(Tap("TasksLayer/TasksListPopup/Board/DailyTasks/Rows/Task0/Content/Claim"));
    EXPECT_EQ(State().LifeGems.Value(), gems + 3);
    Settle(0.6);
    ASSERT_TRUE(Shown(Row(0)));
    EXPECT_EQ(Row(0).Task()->ID(), "e1");
    EXPECT_EQ(Row(0).descriptionText->GetText(), "Work twice");
    EXPECT_FLOAT_EQ(Row(0).content->GetLocalScale().y, 1.0f);
    EXPECT_EQ(Row(0).AnimationLayoutElement()->GetLayoutPriority(), 0);
}

// Both presses arrive before any frame runs, so the guard against a second payment cannot wait for
// the next row update. Paying e0 twice would give gems + 6, and paying the replacement e1 as well
// would give gems + 7.
TEST_F(TaskListsTest, TwoPressesInOneFramePayOnce) {
    Play();
    OpenBoard();
    const std::int64_t gems = State().LifeGems.Value();
    Row(0).button->Press();
    Row(0).button->Press();
    EXPECT_EQ(State().LifeGems.Value(), gems + 3);
    EXPECT_EQ(State().CompletedTasksPerCategory.GetValue(TaskCategory::Easy), 1);
}

TEST_F(TaskListsTest, TheCountdownShowsHoursMinutesAndSecondsToTheRenewal) {
    Play();
    using Engine::TimeSpan;
    State().SetTasksResetTime(
        now + TimeSpan(TimeSpan::TicksPerHour * 3 + TimeSpan::TicksPerMinute * 4 + TimeSpan::TicksPerSecond * 5));
    OpenBoard();
    EXPECT_EQ(Daily().timerText->GetText(), "New tasks in: 03:04:05");
    // The test moves the clock by hand: 03:04:05 less five seconds leaves 03:04:00. The text
    // follows once a frame has run.
    now = now + TimeSpan(TimeSpan::TicksPerSecond * 5);
    driver.RunFrame();
    EXPECT_EQ(Daily().timerText->GetText(), "New tasks in: 03:04:00");
}

// A negative span is clamped to zero instead of printing a minus sign. One day and one hour give
// 01 and not 25, because only the hours within the day are shown.
TEST_F(TaskListsTest, ACountdownPastItsTimeReadsZero) {
    EXPECT_EQ(TasksListDailyTasks::FormatTimeLeft(Engine::TimeSpan(-Engine::TimeSpan::TicksPerMinute)), "00:00:00");
    EXPECT_EQ(TasksListDailyTasks::FormatTimeLeft(
                  Engine::TimeSpan(Engine::TimeSpan::TicksPerDay + Engine::TimeSpan::TicksPerHour)),
              "01:00:00"); // days are left out
}

// The badge has two independent reasons to show: tasks not noticed yet, and a complete task
// waiting for its claim. Opening the board removes the first. Claiming e0 removes the second,
// since its replacement e1 is not complete.
TEST_F(TaskListsTest, OpeningTheDailyTabMarksTheNewTasksNoticed) {
    Play();
    HomeScreen& home = *parts.mainUI->homeScreen;
    // Visibility is read from the scale, where 1 means shown, and not from the active flag.
    const auto badge = [&home] { return home.tasksListCheckoutIcon->GetSceneObject().GetLocalScale().x == 1.0f; };
    ASSERT_TRUE(State().NewTasksNotNoticed);
    EXPECT_TRUE(badge());
    OpenBoard();
    EXPECT_FALSE(State().NewTasksNotNoticed);
    // e0 is complete and waits to be claimed: the badge stays.
    Settle(0.5);
    EXPECT_TRUE(badge());
    Row(0).button->Press();
    Settle(0.6);
    EXPECT_FALSE(badge());
}

// The rows are read right after GenerateTasks, with no frame in between, so the new offer itself
// must redraw them and not a later update. With one Easy task counted as completed, the category
// offers e1 in place of e0. The offer then holds three tasks, which leaves row 3 without one.
TEST_F(TaskListsTest, ANewOfferRedrawsTheRowsEvenWhileTheBoardIsClosed) {
    Play();
    OpenBoard();
    Tap("TasksLayer/TasksListPopup/Board/Close");
    Settle(0.6);
    // One Easy task claimed earlier: the next offer starts the category at its second template.
    State().CompletedTasksPerCategory.SetValue(TaskCategory::Easy, 1);
    GameplayTasks::GenerateTasks(*gameplay);
    EXPECT_EQ(Row(0).Task()->ID(), "e1");
    EXPECT_EQ(Row(0).descriptionText->GetText(), "Work twice");
    EXPECT_FALSE(Shown(Row(3))); // the new offer has no ad task
}

} // namespace
