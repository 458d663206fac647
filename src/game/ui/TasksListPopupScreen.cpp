/*
 * Opens and closes the tasks board and switches between its two tabs. Open always lands on the
 * daily tab; the tab buttons and the close button are wired up before the first frame. The opened
 * field is empty until the first Open, Close or HideAtOnce, and Close uses that to tell a board
 * never shown from one that needs a closing animation. The parts of the board are optional and are
 * tested before use.
 */
#include "game/ui/TasksListPopupScreen.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "game/ui/MainScreenRegistration.hpp"

namespace Quelt {

// selectedButtonSprite is left out, as it is a sprite and not an object in the cloned tree.
void TasksListPopupScreen::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(backgroundEntryAnimation);
    map.Remap(boardEntryAnimation);
    map.Remap(closeButton);
    map.Remap(dailyTasksButton);
    map.Remap(lifeGoalsTasksButton);
    map.Remap(dailyTasks);
    map.Remap(lifeGoals);
    map.Remap(board);
}

void TasksListPopupScreen::SetGameplay(Gameplay& value) {
    if (dailyTasks) {
        dailyTasks->SetGameplay(value);
    }
    if (lifeGoals) {
        lifeGoals->SetGameplay(value);
    }
}

void TasksListPopupScreen::HideAtOnce() {
    *opened = false;
    if (backgroundEntryAnimation) {
        backgroundEntryAnimation->HideInstant();
    }
    if (board) {
        board->SetActive(false);
    }
    if (boardEntryAnimation) {
        boardEntryAnimation->HideInstant();
    }
}

void TasksListPopupScreen::OnBeforeFirstFrame() {
    // An Open or Close made before the first frame has already set the state, and hiding here
    // would undo it.
    if (!opened->has_value()) {
        HideAtOnce();
    }
    if (closeButton) {
        closeButton->AddListener(WhileAlive(*this, &TasksListPopupScreen::Close));
    }
    if (dailyTasksButton) {
        dailyTasksButton->AddListener(WhileAlive(*this, &TasksListPopupScreen::ShowDailyTasks));
    }
    if (lifeGoalsTasksButton) {
        lifeGoalsTasksButton->AddListener(WhileAlive(*this, &TasksListPopupScreen::ShowLifeGoals));
    }
}

void TasksListPopupScreen::Open() {
    *opened = true;
    if (backgroundEntryAnimation) {
        backgroundEntryAnimation->Show();
    }
    if (board) {
        board->SetActive(true);
    }
    if (boardEntryAnimation) {
        boardEntryAnimation->Show();
    }
    ShowDailyTasks();
}

void TasksListPopupScreen::Close() {
    // The home screen closes the board as it closes itself before the first frame: a board never
    // opened has nothing to animate away.
    if (!opened->has_value()) {
        HideAtOnce();
        return;
    }
    *opened = false;
    if (backgroundEntryAnimation) {
        backgroundEntryAnimation->Hide();
    }
    if (boardEntryAnimation) {
        Engine::Ref<TasksListPopupScreen> self(this);
        // The board stays active until the animation ends, so that the closing can be seen. If
        // Open runs meanwhile, opened is true again and this late callback leaves the board on.
        boardEntryAnimation->Hide([self] {
            // Only when no opening came in meanwhile.
            if (self && self->board && !self->opened->value_or(false)) {
                self->board->SetActive(false);
            }
        });
    } else if (board) {
        board->SetActive(false);
    }
}

void TasksListPopupScreen::ShowDailyTasks() {
    // The other tab is hidden first so that the two do not show together.
    if (lifeGoals) {
        lifeGoals->Hide();
    }
    if (dailyTasks) {
        dailyTasks->Show();
    }
    SelectTab(dailyTasksButton, lifeGoalsTasksButton);
}

void TasksListPopupScreen::ShowLifeGoals() {
    if (dailyTasks) {
        dailyTasks->Hide();
    }
    if (lifeGoals) {
        lifeGoals->Show();
    }
    SelectTab(lifeGoalsTasksButton, dailyTasksButton);
}

void TasksListPopupScreen::SelectTab(const Engine::Ref<Engine::Button>& selected,
                                     const Engine::Ref<Engine::Button>& other) {
    auto imageOf = [](const Engine::Ref<Engine::Button>& button) -> Engine::InterfaceImage* {
        return button ? button->GetSceneObject().GetComponent<Engine::InterfaceImage>() : nullptr;
    };
    if (Engine::InterfaceImage* image = imageOf(selected)) {
        image->SetOverrideSprite(selectedButtonSprite);
    }
    if (Engine::InterfaceImage* image = imageOf(other)) {
        image->SetOverrideSprite(nullptr);
    }
}

} // namespace Quelt
