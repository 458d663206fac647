/*
 * Renews the offered tasks, pays claims and swaps a claimed task for its category's next template.
 * The claim count per category drives the choice: ClaimTask raises it, and both GenerateTasks and
 * ClaimTask use it as an index into that category's templates. A refresh flag per category limits
 * replacements: a renewal sets it and the next claim clears it. Each renewal stores the new list
 * before it announces the offer.
 */
#include "game/tasks/DailyTasks.hpp"

#include "engine/log/Log.hpp"
#include "utility/general/RandomUtility.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Quelt {

// Only references are kept, so the state, the templates and the event must all outlive this
// object.
DailyTasks::DailyTasks(GameState& gameState, const Definitions& definitions, Engine::Event<>& onTasksGenerated)
    : gameState(gameState), definitions(definitions), onTasksGenerated(onTasksGenerated) {}

Engine::DateTime DailyTasks::NextGridPoint(Engine::DateTime resetTime, Engine::DateTime now, Engine::TimeSpan step) {
    // k = floor(((now + step) - resetTime) / step), in whole ticks so no rounding creeps in. Both
    // stamps lie within 0 ... MaxTicks, so the sums below stay far from the 64-bit limit.
    const std::int64_t stepTicks = step.Ticks();
    // Adding one step first makes the result lie strictly after now. In hours, with reset 0 and
    // step 12, now 30 gives 42 / 12 = 3 steps and the point 36; now 12 gives 2 steps and 24, not
    // 12.
    const std::int64_t elapsed = now.Ticks() + stepTicks - resetTime.Ticks();
    // True exactly when now is before the reset time, which then stays as it is.
    if (elapsed < stepTicks) {
        return resetTime;
    }
    const std::int64_t steps = elapsed / stepTicks;
    const std::int64_t next = resetTime.Ticks() + steps * stepTicks;
    // The cap keeps the stamp in range; at the very end of the calendar the result may therefore
    // not lie after now.
    return Engine::DateTime(std::min(next, Engine::DateTime::MaxTicks));
}

void DailyTasks::RestartDailyTasks(Engine::DateTime now) {
    gameState.SetTasksResetTime(NextGridPoint(gameState.TasksResetTime, now, DailyResetInterval));
    GenerateTasks();
}

void DailyTasks::RestartAdTask(Engine::DateTime now) {
    gameState.SetAdTaskResetTime(NextGridPoint(gameState.AdTaskResetTime, now, AdResetInterval));
    GenerateAdTask();
}

// The pointers are borrowed from the shared definitions and stay valid only as long as those
// entries do.
std::vector<const GameTaskDefinition*> DailyTasks::DefinitionsOf(TaskCategory category) const {
    std::vector<const GameTaskDefinition*> group;
    for (const auto& definition : definitions) {
        if (definition && definition->Category == category) {
            group.push_back(definition.get());
        }
    }
    return group;
}

const GameTaskDefinition* DailyTasks::DefinitionAt(TaskCategory category, int index) const {
    const std::vector<const GameTaskDefinition*> group = DefinitionsOf(category);
    // The index is a claim count, so running past the last template is an ordinary case: it means
    // that the category has nothing more to offer.
    if (index < 0 || static_cast<std::size_t>(index) >= group.size()) {
        return nullptr;
    }
    return group[static_cast<std::size_t>(index)];
}

void DailyTasks::GenerateTasks() {
    std::vector<const GameTaskDefinition*> chosen;
    // A claim count of 2 picks the category's third template. A category that has used up its
    // templates adds no task, so the list can hold fewer than three.
    for (const TaskCategory category : {TaskCategory::Easy, TaskCategory::Medium, TaskCategory::Hard}) {
        if (const GameTaskDefinition* definition =
                DefinitionAt(category, gameState.CompletedTasksPerCategory.GetValue(category))) {
            chosen.push_back(definition);
        }
    }
    for (const TaskCategory category : AllTaskCategories) {
        gameState.TaskCategoryAllowedRefresh.SetValue(category, true);
    }
    std::vector<std::shared_ptr<GameTask>> tasks;
    tasks.reserve(chosen.size());
    for (const GameTaskDefinition* definition : chosen) {
        tasks.push_back(definition->CreateTask());
    }
    // The new list has no Ad task. When both renewals are due, GenerateAdTask has to run after
    // this, or its task is replaced along with the rest.
    gameState.SetTasks(std::move(tasks));
    AnnounceOffer();
}

void DailyTasks::GenerateAdTask() {
    const std::vector<const GameTaskDefinition*> adDefinitions = DefinitionsOf(TaskCategory::Ad);
    // Checked before the random pick, which needs at least one element. RestartAdTask has already
    // moved the reset time by now.
    if (adDefinitions.empty()) {
        Engine::Log::Error("No task definition of category Ad: no advertisement task is offered");
        return;
    }
    const GameTaskDefinition* picked = Utility::RandomUtility::RandomElement(adDefinitions);
    gameState.TaskCategoryAllowedRefresh.SetValue(TaskCategory::Ad, true);

    // Works on a copy and hands it over through SetTasks, keeping the other categories' tasks and
    // their progress. Empty entries are dropped together with the old Ad task.
    std::vector<std::shared_ptr<GameTask>> tasks = gameState.Tasks;
    std::erase_if(tasks,
                  [](const std::shared_ptr<GameTask>& task) { return !task || task->Category() == TaskCategory::Ad; });
    tasks.push_back(picked->CreateTask());
    gameState.SetTasks(std::move(tasks));
    AnnounceOffer();
}

void DailyTasks::AnnounceOffer() {
    // Set before the event is raised, so that its listeners already see the offer marked as new.
    gameState.SetNewTasksNotNoticed(true);
    onTasksGenerated.Raise();
}

void DailyTasks::ClaimTask(const std::shared_ptr<GameTask>& task, std::shared_ptr<GameTask>& refreshedTask) {
    // Cleared first so that every early return reports no replacement. The two arguments must be
    // different pointers, or this would empty task as well.
    refreshedTask.reset();
    if (!task) {
        Engine::Log::Error("ClaimTask was given no task");
        return;
    }
    // Only a finished task that was not paid yet earns its reward: a second call (or one for a
    // task still in progress) would pay again and use up the category's refresh.
    if (task->Claimed) {
        Engine::Log::Warning("Task " + task->ID() + " was already claimed; nothing is paid");
        return;
    }
    if (!task->Completed()) {
        Engine::Log::Warning("Task " + task->ID() + " is not completed; nothing is paid");
        return;
    }
    task->Claim();
    std::int64_t gems = 0;
    // The sum saturates instead of overflowing. Only a negative reward can overflow downwards, so
    // its sign picks the limit.
    if (__builtin_add_overflow(gameState.LifeGems.Value(), std::int64_t{task->LifeGamesReward()}, &gems)) {
        gems = task->LifeGamesReward() < 0 ? std::numeric_limits<std::int64_t>::min()
                                           : std::numeric_limits<std::int64_t>::max();
    }
    gameState.LifeGems = gems;

    const TaskCategory category = task->Category();
    int completed = gameState.CompletedTasksPerCategory.GetValue(category);
    if (completed < std::numeric_limits<int>::max()) {
        ++completed;
    }
    // Counted even when no refresh is left, so the next GenerateTasks moves on to a later
    // template.
    gameState.CompletedTasksPerCategory.SetValue(category, completed);

    if (!gameState.TaskCategoryAllowedRefresh.GetValue(category)) {
        return;
    }
    // The refresh is used up even when the category has no further template.
    gameState.TaskCategoryAllowedRefresh.SetValue(category, false);
    // Uses the raised count: a claim that takes it from 0 to 1 offers the second template. Ad
    // tasks follow this table order here too, although GenerateAdTask picks at random.
    const GameTaskDefinition* next = DefinitionAt(category, completed);
    if (next == nullptr) {
        return;
    }
    auto& tasks = gameState.Tasks;
    // Compares pointers, so only the very object in the list is replaced, in its own place, and
    // the order of the others stays.
    const auto position = std::find(tasks.begin(), tasks.end(), task);
    if (position == tasks.end()) {
        // A task that a renewal already replaced has no place left to take.
        Engine::Log::Warning("A claimed task is no longer offered; it is not replaced");
        return;
    }
    refreshedTask = next->CreateTask();
    *position = refreshedTask;
}

bool DailyTasks::HasUnclaimedTasks() const {
    return std::any_of(gameState.Tasks.begin(), gameState.Tasks.end(), [](const std::shared_ptr<GameTask>& task) {
        return task && task->Completed() && !task->Claimed;
    });
}

void DailyTasks::MarkNewTasksNoticed() {
    gameState.SetNewTasksNotNoticed(false);
}

} // namespace Quelt
