/*
 * Fills the rows from the game state's task list, runs the countdown and handles claims. Rows are
 * refilled on Show and whenever OnTasksGenerated fires, and a press on a row comes back through
 * its OnClaimPress to Claim. The opened field has three states: empty until Show or Hide first
 * runs, then true or false. SetGameplay must come before Show for the tab to have its tasks and
 * timer at once.
 */
#include "game/ui/TasksListDailyTasks.hpp"

#include "engine/scene/CloneMap.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/GameplayTasks.hpp"

namespace Quelt {

void TasksListDailyTasks::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(timerText);
    map.Remap(taskItems);
    map.Remap(claimParticlesSpawner);
}

void TasksListDailyTasks::SetGameplay(Gameplay& value) {
    // Has to run while gameplay still names the old object, or the old subscription could no
    // longer be removed. Calling SetGameplay twice thus leaves one subscription.
    Unsubscribe();
    gameplay = Engine::Ref<Gameplay>(value);
    Engine::Ref<TasksListDailyTasks> self(this);
    *tasksGeneratedSubscription = value.OnTasksGenerated.Subscribe([self] {
        if (self) {
            self->UpdateTaskItems();
        }
    });
}

void TasksListDailyTasks::Unsubscribe() {
    if (gameplay && *tasksGeneratedSubscription != 0) {
        gameplay->OnTasksGenerated.Unsubscribe(*tasksGeneratedSubscription);
    }
    *tasksGeneratedSubscription = 0;
}

void TasksListDailyTasks::OnBeforeFirstFrame() {
    // Hides only when nothing has decided yet, so a Show made before the first frame stands.
    if (!opened->has_value()) {
        Hide();
    }
    Engine::Ref<TasksListDailyTasks> self(this);
    for (const auto& item : taskItems) {
        if (!item) {
            continue;
        }
        Engine::Ref<TaskItem> row = item;
        row->OnClaimPress().Subscribe([self, row] {
            if (self && row) {
                self->Claim(*row);
            }
        });
    }
}

void TasksListDailyTasks::OnAfterFrame() {
    if (opened->value_or(false)) {
        UpdateTimer();
    }
}

void TasksListDailyTasks::OnDestroy() {
    Unsubscribe();
}

void TasksListDailyTasks::Show() {
    *opened = true;
    GetSceneObject().SetActive(true);
    UpdateTaskItems();
    UpdateTimer();
    if (gameplay) {
        GameplayTasks::MarkNewTasksNoticed(*gameplay);
    }
}

void TasksListDailyTasks::Hide() {
    *opened = false;
    GetSceneObject().SetActive(false);
}

void TasksListDailyTasks::UpdateTaskItems() {
    if (!gameplay) {
        return;
    }
    const auto& tasks = gameplay->GameState().Tasks;
    for (std::size_t i = 0; i < taskItems.size(); ++i) {
        TaskItem* row = taskItems[i].Get();
        if (row == nullptr) {
            continue;
        }
        // Row i shows task i: with two tasks and three rows the third is hidden, and tasks beyond
        // the last row are not shown.
        const std::shared_ptr<GameTask> task = i < tasks.size() ? tasks[i] : nullptr;
        if (!task || task->Claimed) {
            row->HideInstant();
        } else {
            row->SetTask(task, false);
        }
    }
}

std::string TasksListDailyTasks::FormatTimeLeft(Engine::TimeSpan timeLeft) {
    return (timeLeft.Ticks() > 0 ? timeLeft : Engine::TimeSpan()).ToHoursMinutesSeconds();
}

void TasksListDailyTasks::UpdateTimer() {
    if (!gameplay || !timerText) {
        return;
    }
    timerText->SetText("New tasks in: " + FormatTimeLeft(gameplay->GetTimeToTasksReset()));
}

void TasksListDailyTasks::Claim(TaskItem& row) {
    const std::shared_ptr<GameTask> task = row.Task();
    // The button is pressable only for a completed, unclaimed task, but two presses can land in
    // one frame before the row redraws: a task pays once.
    if (!gameplay || !task || !task->Completed() || task->Claimed) {
        return;
    }
    std::shared_ptr<GameTask> refreshedTask;
    GameplayTasks::ClaimTask(*gameplay, task, refreshedTask);
    Engine::Ref<TaskItem> target(&row);
    // A replacement takes the same slot, so the slot stays open and the new task grows in once the
    // old one has shrunk. Without one the slot closes too.
    if (refreshedTask) {
        row.HideAnimated(false, [target, refreshedTask] {
            if (target) {
                target->SetTask(refreshedTask, true);
            }
        });
    } else {
        row.HideAnimated(true, nullptr);
    }
    if (claimParticlesSpawner) {
        if (Engine::InterfaceRect* rect = row.ButtonRect()) {
            claimParticlesSpawner->Play(*rect);
        }
    }
}

} // namespace Quelt
