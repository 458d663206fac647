/*
 * Runs the task operations on a rules object. They build a temporary DailyTasks over its progress
 * record, templates and event, so nothing is kept here between calls. The two renewals also pass
 * in the current UTC time, and InstallHooks lets the rules object reach three of the operations
 * through plain hooks.
 */
#include "game/tasks/GameplayTasks.hpp"

#include "game/gameplay/Gameplay.hpp"
#include "game/gameplay/GameplayHooks.hpp"
#include "game/tasks/GameTaskConverter.hpp"

namespace Quelt {

DailyTasks GameplayTasks::Of(Gameplay& gameplay) {
    return DailyTasks(gameplay.GameState(), gameplay.GameConfiguration().TasksDefinitions(), gameplay.OnTasksGenerated);
}

void GameplayTasks::RestartDailyTasks(Gameplay& gameplay) {
    Of(gameplay).RestartDailyTasks(gameplay.UtcNow());
}

void GameplayTasks::RestartAdTask(Gameplay& gameplay) {
    Of(gameplay).RestartAdTask(gameplay.UtcNow());
}

void GameplayTasks::GenerateTasks(Gameplay& gameplay) {
    Of(gameplay).GenerateTasks();
}

void GameplayTasks::GenerateAdTask(Gameplay& gameplay) {
    Of(gameplay).GenerateAdTask();
}

void GameplayTasks::ClaimTask(Gameplay& gameplay, const std::shared_ptr<GameTask>& task,
                              std::shared_ptr<GameTask>& refreshedTask) {
    Of(gameplay).ClaimTask(task, refreshedTask);
}

bool GameplayTasks::HasUnclaimedTasks(Gameplay& gameplay) {
    return Of(gameplay).HasUnclaimedTasks();
}

void GameplayTasks::MarkNewTasksNoticed(Gameplay& gameplay) {
    Of(gameplay).MarkNewTasksNoticed();
}

void GameplayTasks::InstallHooks(GameplayHooks& hooks) {
    hooks.GenerateTasks = &GameplayTasks::GenerateTasks;
    hooks.RestartDailyTasks = &GameplayTasks::RestartDailyTasks;
    hooks.RestartAdTask = &GameplayTasks::RestartAdTask;
}

void GameplayTasks::DebugTestTasks(Gameplay& gameplay, const SaveAndLoad& saveAndLoad) {
    std::vector<std::shared_ptr<GameTask>> tasks;
    for (const auto& definition : gameplay.GameConfiguration().TasksDefinitions()) {
        tasks.push_back(definition->CreateTask());
    }
    GameState& state = gameplay.GameState();
    state.SetTasks(std::move(tasks));
    // An empty function tests false, so the default argument leads to the list-only round trip
    // below.
    if (saveAndLoad) {
        saveAndLoad(state);
        return;
    }
    // Dumped to text and parsed again, so the reader gets what a document would give it and not
    // the values still in memory.
    const Engine::JsonValue saved = GameTaskConverter::WriteList(state.Tasks);
    // The whole list is read before SetTasks runs, so a failed read leaves the tasks made above in
    // place.
    state.SetTasks(GameTaskConverter::ReadList(Engine::JsonValue::Parse(saved.Dump()), gameplay));
}

} // namespace Quelt
