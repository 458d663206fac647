// The task rules inside a running game on the shipped data: the first offer at the start of play
// and the renewals from the rules object's frame loop.
#include "TaskGameFixture.hpp"
#include "game/tasks/DailyTasks.hpp"
#include "game/tasks/GameplayTasks.hpp"

namespace {

using namespace Quelt;
using Quelt::Testing::TaskGameTest;

class TaskRenewalTest : public TaskGameTest {
protected:
    // Reads the offer in its stored order, so comparing the result checks the count and the order
    // of the tasks as well as their texts.
    std::vector<std::string> Descriptions() {
        std::vector<std::string> texts;
        for (const auto& task : State().Tasks) {
            texts.push_back(task->Description());
        }
        return texts;
    }
    // Moving the clock alone renews nothing. The frame run afterwards is what lets the rules
    // object compare the new time with its deadlines.
    void AdvanceTo(Engine::DateTime moment) {
        now = moment;
        driver.RunFrame();
    }
};

TEST_F(TaskRenewalTest, FreshGameOffersTheFirstDailyTemplates) {
    EXPECT_EQ(Descriptions(), (std::vector<std::string>{"Work 20 times", "Work 100 times", "Work 300 times"}));
    EXPECT_EQ(State().TasksResetTime, start.AddDays(1));
    EXPECT_EQ(State().AdTaskResetTime, start.AddDays(1));
    EXPECT_TRUE(State().NewTasksNotNoticed);
    driver.RunFrames(3);
    EXPECT_EQ(State().Tasks.size(), 3u); // nothing is due yet
}

TEST_F(TaskRenewalTest, FirstRenewalOneDayAfterTheStartBringsTheAdTask) {
    // A copy of the list, taken before the renewal replaces its entries, so old and new tasks can
    // be compared by pointer further down.
    const auto before = State().Tasks;
    int offers = 0;
    // Subscribed after the opening offer, so the count covers renewals only.
    gameplay->OnTasksGenerated.Subscribe([&] { ++offers; });

    AdvanceTo(start.AddDays(1).AddSeconds(5));

    // The next deadline is counted from the old one, not from the moment of renewal: 24 h + 12 h =
    // 36 h, and the five seconds of delay are not carried over. The ad deadline moves by one hour
    // in the same way, to 25 h.
    EXPECT_EQ(State().TasksResetTime, start.AddHours(36));
    EXPECT_EQ(State().AdTaskResetTime, start.AddHours(25));
    ASSERT_EQ(State().Tasks.size(), 4u);
    EXPECT_NE(State().Tasks[0], before[0]); // the same template as a new task
    EXPECT_EQ(State().Tasks[0]->ID(), before[0]->ID());
    EXPECT_EQ(State().Tasks[3]->Category(), TaskCategory::Ad);
    EXPECT_EQ(State().Tasks[3]->Description(), "Watch AD");
    EXPECT_EQ(offers, 2);
}

TEST_F(TaskRenewalTest, GameClosedForThirtyHoursRenewsOnceOntoTheNextGridPoint) {
    int offers = 0;
    gameplay->OnTasksGenerated.Subscribe([&] { ++offers; });
    AdvanceTo(start.AddDays(1).AddHours(30));
    // The clock stands at 54 h. Twelve-hour steps from 24 h give 36, 48 and 60, so 60 h is the
    // first one still ahead. The hourly ad grid has a point at exactly 54 h, which counts as
    // passed, so its next deadline is 55 h.
    EXPECT_EQ(State().TasksResetTime, start.AddDays(1).AddHours(36));
    EXPECT_EQ(State().AdTaskResetTime, start.AddDays(1).AddHours(31));
    EXPECT_EQ(offers, 2);
    driver.RunFrames(2);
    EXPECT_EQ(offers, 2);
}

TEST_F(TaskRenewalTest, CompletedButUnclaimedTaskIsDroppedAtRenewal) {
    const auto first = State().Tasks[0];
    first->ForceComplete();
    EXPECT_TRUE(GameplayTasks::HasUnclaimedTasks(*gameplay));
    // Exactly on the deadline, which is already enough for a renewal.
    AdvanceTo(start.AddDays(1));
    EXPECT_EQ(State().LifeGems.Value(), 0);
    EXPECT_EQ(State().Tasks[0]->ID(), first->ID());
    EXPECT_FALSE(State().Tasks[0]->Completed());
    EXPECT_FALSE(GameplayTasks::HasUnclaimedTasks(*gameplay));
}

TEST_F(TaskRenewalTest, ClaimThroughTheRulesObjectPaysAndRefreshes) {
    const auto first = State().Tasks[0];
    first->ForceComplete();
    // Filled by ClaimTask with the task that takes the claimed one's place.
    std::shared_ptr<GameTask> refreshed;
    GameplayTasks::ClaimTask(*gameplay, first, refreshed);
    ASSERT_NE(refreshed, nullptr);
    EXPECT_EQ(refreshed->Description(), "Eat 3 Bread Rolls");
    EXPECT_EQ(State().LifeGems.Value(), 3);
    GameplayTasks::MarkNewTasksNoticed(*gameplay);
    EXPECT_FALSE(State().NewTasksNotNoticed);
}

TEST_F(TaskRenewalTest, DebugTestTasksOffersEveryTemplateAndReadsItBack) {
    GameplayTasks::DebugTestTasks(*gameplay);
    const auto& definitions = configuration->TasksDefinitions();
    // Must hold before the loop, which uses the same index for both lists.
    ASSERT_EQ(State().Tasks.size(), definitions.size());
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        EXPECT_EQ(State().Tasks[i]->ID(), definitions[i]->ID);
        EXPECT_EQ(State().Tasks[i]->Description(), definitions[i]->Description);
        EXPECT_EQ(State().Tasks[i]->TaskImplementation().Type(), definitions[i]->ID);
    }

    int saves = 0;
    // The callback runs once per call, not once per template, and receives the live state itself,
    // as the address comparison shows.
    GameplayTasks::DebugTestTasks(*gameplay, [&](GameState& state) {
        EXPECT_EQ(&state, &State());
        ++saves;
    });
    EXPECT_EQ(saves, 1);
}

} // namespace
