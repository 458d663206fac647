/*
 * Tracks whether the tab is open and switches its object on or off to match; before the first
 * frame it hides itself unless Show or Hide already ran.
 */
#include "game/ui/TasksListLifeGoals.hpp"

#include "engine/scene/SceneObject.hpp"
#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

void TasksListLifeGoals::SetGameplay(Gameplay& value) {
    gameplay = Engine::Ref<Gameplay>(value);
}

void TasksListLifeGoals::OnBeforeFirstFrame() {
    if (!opened->has_value()) {
        Hide();
    }
}

void TasksListLifeGoals::Show() {
    *opened = true;
    GetSceneObject().SetActive(true);
}

void TasksListLifeGoals::Hide() {
    *opened = false;
    GetSceneObject().SetActive(false);
}

} // namespace Quelt
