#pragma once

#include "engine/events/Event.hpp"
#include "engine/time/DateTime.hpp"
#include "game/state/GameState.hpp"
#include "game/tasks/GameTask.hpp"
#include "game/tasks/GameTaskDefinition.hpp"
#include "game/tasks/TaskCategory.hpp"

#include <memory>
#include <vector>

namespace Quelt {

// The daily-task rules on the progress record: which templates are offered, when the offer
// renews, what a claim pays and how a claimed task is replaced. A light view over the record,
// the run's templates and the event that announces a new offer; it holds no state of its own.
class DailyTasks {
public:
    using Definitions = std::vector<std::shared_ptr<const GameTaskDefinition>>;

    // Easy, Medium and Hard renew together on this grid; the Ad task on the hourly one.
    static constexpr Engine::TimeSpan DailyResetInterval{Engine::TimeSpan::TicksPerHour * 12};
    static constexpr Engine::TimeSpan AdResetInterval{Engine::TimeSpan::TicksPerHour};

    DailyTasks(GameState& gameState, const Definitions& definitions, Engine::Event<>& onTasksGenerated);

    // Moves TasksResetTime to the first point of its 12-hour grid after now, then offers anew.
    void RestartDailyTasks(Engine::DateTime now);
    // Moves AdTaskResetTime to the first point of its hourly grid after now, then offers a new ad task.
    void RestartAdTask(Engine::DateTime now);

    // One task per category Easy, Medium, Hard: the template at the category's claim count.
    void GenerateTasks();
    // Replaces any ad task by one made from a randomly picked Ad template. With no Ad template the
    // offer is left as it is and an error is logged.
    void GenerateAdTask();

    // Pays the reward of a completed, unclaimed task and, once per category and renewal period,
    // replaces it in the list by the category's next template. refreshedTask is the replacement,
    // or empty. Any other task is refused with a logged warning: nothing is paid or counted.
    void ClaimTask(const std::shared_ptr<GameTask>& task, std::shared_ptr<GameTask>& refreshedTask);
    bool HasUnclaimedTasks() const;
    void MarkNewTasksNoticed();

    // The templates of one category in table order.
    std::vector<const GameTaskDefinition*> DefinitionsOf(TaskCategory category) const;

    // The first point of the grid through `resetTime` with this step that lies after now; the
    // reset time itself when it is still ahead.
    static Engine::DateTime NextGridPoint(Engine::DateTime resetTime, Engine::DateTime now, Engine::TimeSpan step);

private:
    // The category's template at that position, or none.
    const GameTaskDefinition* DefinitionAt(TaskCategory category, int index) const;
    void AnnounceOffer();

    GameState& gameState;
    const Definitions& definitions;
    Engine::Event<>& onTasksGenerated;
};

} // namespace Quelt
