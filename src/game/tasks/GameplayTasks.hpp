#pragma once

#include "game/tasks/DailyTasks.hpp"
#include "game/tasks/GameTask.hpp"

#include <functional>
#include <memory>

namespace Quelt {

class Gameplay;
struct GameplayHooks;

// The task rules as operations of the rules object: each works on its progress record, the
// run's templates and its OnTasksGenerated event, at the rules object's "now".
class GameplayTasks {
public:
    static DailyTasks Of(Gameplay& gameplay);

    static void RestartDailyTasks(Gameplay& gameplay);
    static void RestartAdTask(Gameplay& gameplay);
    static void GenerateTasks(Gameplay& gameplay);
    static void GenerateAdTask(Gameplay& gameplay);
    static void ClaimTask(Gameplay& gameplay, const std::shared_ptr<GameTask>& task,
                          std::shared_ptr<GameTask>& refreshedTask);
    static bool HasUnclaimedTasks(Gameplay& gameplay);
    static void MarkNewTasksNoticed(Gameplay& gameplay);

    // Points the rules object's task steps (first offer at start, renewal in the frame loop) here.
    static void InstallHooks(GameplayHooks& hooks);

    // Developer check of every kind's saved record: replaces the offer by one new task of every
    // template, then saves the progress record and loads it straight back into the same record.
    // Without a save step the task list alone is written to its saved form and read back.
    using SaveAndLoad = std::function<void(GameState&)>;
    static void DebugTestTasks(Gameplay& gameplay, const SaveAndLoad& saveAndLoad = {});
};

} // namespace Quelt
