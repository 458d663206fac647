// The daily offer, its renewal grids and claims, on a progress record with templates of a
// simple test kind.
#include "game/tasks/DailyTasks.hpp"

#include "engine/log/LogCapture.hpp"
#include "engine/math/RandomSource.hpp"

#include <gtest/gtest.h>
#include <set>

namespace {

using namespace Quelt;
using Engine::DateTime;
using Engine::TimeSpan;

// A rule whose completion the test sets by hand.
class ManualTaskImpl : public ITaskImplementation {
public:
    std::string Type() const override { return "manual"; }
    // There is no partial progress: it jumps from 0 to 1 together with Completed.
    float Progress() const override { return done ? 1.0f : 0.0f; }
    bool Completed() const override { return done; }
    // Nothing sets the flag back, so a test needs a new task to get an unfinished one.
    void ForceComplete() override { done = true; }

private:
    bool done = false;
};

// Holds all that the rules work on: the progress record, the template table and the event. A test
// fills the table, calls the rules, then inspects the record.
class DailyTasksTest : public ::testing::Test {
protected:
    // Call order is table order, which decides what is offered next. The factory makes a new
    // ManualTaskImpl each time, so two tasks from one template don't share their done flag.
    void Add(const std::string& id, TaskCategory category, int reward = 1) {
        definitions.push_back(std::make_shared<const GameTaskDefinition>(
            id, reward, "Do " + id, category, [] { return std::make_unique<ManualTaskImpl>(); }));
    }

    // Easy e0..e2, Medium m0..m1, Hard h0, Ad a0..a2.
    void AddStandardTable() {
        // Categories are mixed on purpose from here on: m1 is the sixth template in the table but
        // the second Medium one, so an index into the whole table would pick the wrong task.
        for (const char* id : {"e0", "e1", "e2"}) {
            Add(id, TaskCategory::Easy, 3);
        }
        Add("m0", TaskCategory::Medium, 8);
        Add("a0", TaskCategory::Ad, 3);
        Add("m1", TaskCategory::Medium, 10);
        Add("h0", TaskCategory::Hard, 20);
        Add("a1", TaskCategory::Ad, 5);
        Add("a2", TaskCategory::Ad, 8);
    }

    // Keeps the list's order, so comparisons check each task's place as well as its presence.
    std::vector<std::string> OfferedIds() const {
        std::vector<std::string> ids;
        for (const auto& task : state.Tasks) {
            ids.push_back(task->ID());
        }
        return ids;
    }

    // Makes a new object for every call, so whatever must last between calls has to live in the
    // record, not in DailyTasks.
    DailyTasks Rules() { return DailyTasks(state, definitions, onTasksGenerated); }

    CharacterStat vitality, stamina, resilience, intelligence, charisma;
    // Takes the addresses of the stats above, which must therefore be declared before it.
    GameState state{&vitality, &stamina, &resilience, &intelligence, &charisma};
    DailyTasks::Definitions definitions;
    Engine::Event<> onTasksGenerated;
    const DateTime start{2026, 3, 1, 8, 30};
};

TEST_F(DailyTasksTest, FirstOfferIsTheFirstTemplateOfEachDailyCategory) {
    AddStandardTable();
    int raised = 0;
    // Checks the flag inside the handler, because a check after GenerateTasks couldn't tell which
    // came first. The counter shows one event for the whole offer, not one per task.
    onTasksGenerated.Subscribe([&] {
        ++raised;
        EXPECT_TRUE(state.NewTasksNotNoticed); // set before the event
    });
    Rules().GenerateTasks();

    EXPECT_EQ(OfferedIds(), (std::vector<std::string>{"e0", "m0", "h0"}));
    EXPECT_EQ(raised, 1);
    for (const TaskCategory category : AllTaskCategories) {
        // A renewal gives each listed category its refresh back, Ad included, though no ad task is
        // offered here.
        EXPECT_TRUE(state.TaskCategoryAllowedRefresh.GetValue(category));
    }
    for (const auto& task : state.Tasks) {
        EXPECT_FALSE(task->Claimed);
        EXPECT_FALSE(task->Completed());
    }
}

TEST_F(DailyTasksTest, OfferFollowsTheClaimCountsAndDropsTheAdTask) {
    AddStandardTable();
    // The claim count is the index into a category's own templates: Easy at 2 gives e2, Medium at
    // 0 gives m0, and Hard at 1 finds nothing after h0.
    state.CompletedTasksPerCategory.SetValue(TaskCategory::Easy, 2);
    state.CompletedTasksPerCategory.SetValue(TaskCategory::Hard, 1); // past the only Hard template
    Rules().GenerateAdTask();
    // Makes sure there is an ad task for the next call to drop.
    ASSERT_EQ(state.Tasks.size(), 1u);

    Rules().GenerateTasks();
    EXPECT_EQ(OfferedIds(), (std::vector<std::string>{"e2", "m0"}));
}

TEST_F(DailyTasksTest, EmptyTableOffersNothing) {
    Rules().GenerateTasks();
    EXPECT_TRUE(state.Tasks.empty());
    // The notice flag is set even though the new offer is empty.
    EXPECT_TRUE(state.NewTasksNotNoticed);
}

TEST_F(DailyTasksTest, AdTaskReplacesEveryAdTaskAndKeepsTheDailyOnes) {
    AddStandardTable();
    Rules().GenerateTasks();
    const auto easy = state.Tasks[0];
    // Switched off first, so the true at the end must come from GenerateAdTask.
    state.TaskCategoryAllowedRefresh.SetValue(TaskCategory::Ad, false);
    // A fixed seed makes the random picks the same on every run.
    Engine::RandomSource::Global().Seed(7);

    std::set<std::string> picked;
    // With three templates, 60 picks are plenty to see each one at least once.
    for (int i = 0; i < 60; ++i) {
        Rules().GenerateAdTask();
        // Three daily tasks and one ad task: each round replaces the last ad task and doesn't pile
        // up another.
        ASSERT_EQ(state.Tasks.size(), 4u);
        EXPECT_EQ(state.Tasks[0], easy);
        EXPECT_EQ(state.Tasks.back()->Category(), TaskCategory::Ad);
        picked.insert(state.Tasks.back()->ID());
    }
    EXPECT_EQ(picked, (std::set<std::string>{"a0", "a1", "a2"}));
    EXPECT_TRUE(state.TaskCategoryAllowedRefresh.GetValue(TaskCategory::Ad));
}

TEST_F(DailyTasksTest, AdRenewalWithoutAdTemplateOffersNothingAndLogsOneError) {
    Add("e0", TaskCategory::Easy);
    Rules().GenerateTasks();
    // Copies the pointers, so the later comparison demands the very same task objects, not just
    // equal IDs.
    const auto before = state.Tasks;
    // GenerateTasks has set the flag; it's lowered so that a wrong change by the failed renewal
    // would show.
    state.SetNewTasksNotNoticed(false);
    int raised = 0;
    onTasksGenerated.Subscribe([&] { ++raised; });

    Engine::LogCapture log;
    Rules().GenerateAdTask();

    EXPECT_EQ(state.Tasks, before);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(state.NewTasksNotNoticed);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u);
    // Together with the count above, this means the one error is all that was logged.
    EXPECT_EQ(log.Entries().size(), 1u);
}

// Times are hours relative to the reset, negative before it, so a case reads without dates.
struct GridCase {
    const char* name;
    double nowHoursAfterReset;
    TimeSpan step;
    double expectedHoursAfterReset;
};

TEST_F(DailyTasksTest, ResetTimesMoveToTheFirstGridPointAfterNow) {
    const TimeSpan daily = DailyTasks::DailyResetInterval;
    const TimeSpan hourly = DailyTasks::AdResetInterval;
    const double fiveSeconds = 5.0 / 3600.0;
    // The result must lie strictly after now. With 12-hour steps, 30 hours late skips 12 and 24
    // and gives 36, and exactly 24 also gives 36. A reset that is still ahead stays where it is.
    // With hourly steps, 3.5 gives 4.
    const GridCase cases[] = {
        {"daily, 5 s after the reset", fiveSeconds, daily, 12},
        {"daily, closed for 30 hours past the reset", 30, daily, 36},
        {"daily, exactly at the reset", 0, daily, 12},
        {"daily, exactly on a later grid point", 24, daily, 36},
        {"daily, not yet due", -fiveSeconds, daily, 0},
        {"ad, 5 s after the reset", fiveSeconds, hourly, 1},
        {"ad, 3.5 hours late", 3.5, hourly, 4},
    };
    const DateTime reset = start.AddDays(1);
    for (const GridCase& c : cases) {
        // Adds the case's name to a failure message, since all cases share one assertion.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DailyTasks::NextGridPoint(reset, reset.AddHours(c.nowHoursAfterReset), c.step),
                  reset.AddHours(c.expectedHoursAfterReset));
    }
}

TEST_F(DailyTasksTest, RestartsMoveTheirResetTimeAndRenewTheOffer) {
    AddStandardTable();
    state.SetTasksResetTime(start.AddDays(1));
    state.SetAdTaskResetTime(start.AddDays(1));
    // Five seconds past both reset times, so each moves by a single step: 24 + 12 = 36 hours after
    // start for the daily one and 24 + 1 = 25 for the ad one.
    const DateTime now = start.AddDays(1).AddSeconds(5);

    Rules().RestartDailyTasks(now);
    EXPECT_EQ(state.TasksResetTime, start.AddHours(36));
    EXPECT_EQ(OfferedIds(), (std::vector<std::string>{"e0", "m0", "h0"}));

    Rules().RestartAdTask(now);
    EXPECT_EQ(state.AdTaskResetTime, start.AddHours(25));
    // The ad restart adds its task behind the three daily ones and leaves those in place.
    EXPECT_EQ(state.Tasks.size(), 4u);
    EXPECT_EQ(state.Tasks.back()->Category(), TaskCategory::Ad);
}

TEST_F(DailyTasksTest, TwoClaimsInOnePeriodReplaceTheTaskOnce) {
    AddStandardTable();
    Rules().GenerateTasks();
    int raised = 0;
    // Subscribed after the first offer, so the counter covers the claims alone.
    onTasksGenerated.Subscribe([&] { ++raised; });
    const auto first = state.Tasks[0];
    // A claim is refused for an unfinished task, so it has to be completed first.
    first->ForceComplete();

    std::shared_ptr<GameTask> refreshed;
    Rules().ClaimTask(first, refreshed);
    ASSERT_NE(refreshed, nullptr);
    EXPECT_TRUE(first->Claimed);
    EXPECT_EQ(refreshed->ID(), "e1");
    EXPECT_EQ(state.Tasks[0], refreshed); // at the claimed task's place
    EXPECT_EQ(state.LifeGems.Value(), 3);
    EXPECT_EQ(state.CompletedTasksPerCategory.GetValue(TaskCategory::Easy), 1);
    // The first claim uses up the category's one replacement for this period.
    EXPECT_FALSE(state.TaskCategoryAllowedRefresh.GetValue(TaskCategory::Easy));

    std::shared_ptr<GameTask> second;
    refreshed->ForceComplete();
    // The second claim still pays, 3 + 3 = 6 gems, and still counts, but with the refresh used up
    // no replacement comes and the claimed task keeps its place.
    Rules().ClaimTask(refreshed, second);
    EXPECT_EQ(second, nullptr);
    EXPECT_EQ(state.Tasks[0], refreshed);
    EXPECT_TRUE(refreshed->Claimed);
    EXPECT_EQ(state.LifeGems.Value(), 6);
    EXPECT_EQ(state.CompletedTasksPerCategory.GetValue(TaskCategory::Easy), 2);
    EXPECT_EQ(raised, 0); // a claim is no new offer

    // The next renewal offers the category's third template.
    Rules().GenerateTasks();
    EXPECT_EQ(OfferedIds()[0], "e2");
}

TEST_F(DailyTasksTest, ClaimingTheLastTemplateOfACategoryEndsIt) {
    AddStandardTable();
    Rules().GenerateTasks();
    const auto hard = state.Tasks[2];
    ASSERT_EQ(hard->ID(), "h0");
    hard->ForceComplete();

    std::shared_ptr<GameTask> refreshed;
    // The claim raises the Hard count to 1, and with h0 the sole Hard template there is nothing at
    // that index to replace it with.
    Rules().ClaimTask(hard, refreshed);
    EXPECT_EQ(refreshed, nullptr);
    EXPECT_EQ(state.Tasks[2], hard); // stays, marked claimed
    EXPECT_TRUE(hard->Claimed);
    EXPECT_EQ(state.LifeGems.Value(), 20);
    EXPECT_FALSE(state.TaskCategoryAllowedRefresh.GetValue(TaskCategory::Hard)); // used up all the same

    // The renewal drops the claimed task, and Hard stays out of the offer because its count is
    // past its templates.
    Rules().GenerateTasks();
    EXPECT_EQ(OfferedIds(), (std::vector<std::string>{"e0", "m0"}));
}

TEST_F(DailyTasksTest, AdClaimIsReplacedByTheNextAdTemplateInTableOrder) {
    AddStandardTable();
    Engine::RandomSource::Global().Seed(3);
    Rules().GenerateAdTask();
    const auto ad = state.Tasks.back();
    ad->ForceComplete();

    // Ad claims draw their replacement by claim count, not at random as GenerateAdTask does.
    std::shared_ptr<GameTask> refreshed;
    Rules().ClaimTask(ad, refreshed);
    ASSERT_NE(refreshed, nullptr);
    EXPECT_EQ(refreshed->ID(), "a1"); // the ad count is 1 now, whichever template was picked
}

TEST_F(DailyTasksTest, UnclaimedBadgeAndNoticeFlag) {
    AddStandardTable();
    Rules().GenerateTasks();
    EXPECT_FALSE(Rules().HasUnclaimedTasks());
    // The badge needs a task that is both completed and unclaimed; the three unfinished ones above
    // didn't raise it.
    state.Tasks[1]->ForceComplete();
    EXPECT_TRUE(Rules().HasUnclaimedTasks());
    // Claims on the task itself, so no replacement is put in its place and the badge depends on
    // the claimed flag alone.
    state.Tasks[1]->Claim();
    EXPECT_FALSE(Rules().HasUnclaimedTasks());

    EXPECT_TRUE(state.NewTasksNotNoticed);
    Rules().MarkNewTasksNoticed();
    EXPECT_FALSE(state.NewTasksNotNoticed);
}

TEST_F(DailyTasksTest, LifeGemsSaturateInsteadOfOverflowing) {
    AddStandardTable();
    Rules().GenerateTasks();
    // One below the maximum, and e0 pays 3: a plain addition would pass the limit by 2, so the
    // total must stop at the maximum.
    state.LifeGems = std::numeric_limits<std::int64_t>::max() - 1;
    state.Tasks[0]->ForceComplete();
    std::shared_ptr<GameTask> refreshed;
    Rules().ClaimTask(state.Tasks[0], refreshed);
    EXPECT_EQ(state.LifeGems.Value(), std::numeric_limits<std::int64_t>::max());
}

// A claim pays only for a task that is completed and not yet claimed: the debug panel's
// "claim all" and a repeated call must not pay twice or use up the category's refresh.
TEST_F(DailyTasksTest, ClaimOfAnUnfinishedOrAlreadyClaimedTaskIsRefused) {
    AddStandardTable();
    Rules().GenerateTasks();
    const auto easy = state.Tasks[0];
    const auto hard = state.Tasks[2];
    std::shared_ptr<GameTask> refreshed = hard; // cleared by every call

    Engine::LogCapture log;
    Rules().ClaimTask(easy, refreshed); // still in progress
    EXPECT_EQ(refreshed, nullptr);
    EXPECT_FALSE(easy->Claimed);
    EXPECT_EQ(state.LifeGems.Value(), 0);
    // A refused claim leaves no trace in the record: no gems, no count, no used refresh and the
    // same task in the list.
    EXPECT_EQ(state.CompletedTasksPerCategory.GetValue(TaskCategory::Easy), 0);
    EXPECT_TRUE(state.TaskCategoryAllowedRefresh.GetValue(TaskCategory::Easy));
    EXPECT_EQ(state.Tasks[0], easy);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "e0"));

    // Hard has no further template, so its claimed task stays in the list and could be claimed again.
    hard->ForceComplete();
    Rules().ClaimTask(hard, refreshed);
    EXPECT_EQ(state.LifeGems.Value(), 20);
    // Drops the earlier warning, so the two counted below belong to the two repeated claims.
    log.Clear();
    Rules().ClaimTask(hard, refreshed);
    Rules().ClaimTask(hard, refreshed);
    EXPECT_EQ(state.LifeGems.Value(), 20);
    EXPECT_EQ(state.CompletedTasksPerCategory.GetValue(TaskCategory::Hard), 1);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 2u);
    EXPECT_EQ(state.Tasks[2], hard);

    // The same holds for a task that was replaced: claiming the old object again pays nothing.
    easy->ForceComplete();
    Rules().ClaimTask(easy, refreshed);
    // Shows that refreshed holds a task here, so the null after the next call proves that the
    // refused claim cleared it.
    ASSERT_NE(refreshed, nullptr);
    Rules().ClaimTask(easy, refreshed);
    EXPECT_EQ(refreshed, nullptr);
    // 20 for h0 and 3 for e0, each paid once.
    EXPECT_EQ(state.LifeGems.Value(), 23);
    EXPECT_EQ(state.CompletedTasksPerCategory.GetValue(TaskCategory::Easy), 1);
}

} // namespace
