/*
 * Holds the handles to the parts of a two-tab board and the calls that open it, close it and
 * change tabs. SetGameplay hands the game to both tabs and should come before Open, which shows
 * the daily tab and fills it at once.
 */
#pragma once

#include "engine/render/Sprite.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/ui/TasksListDailyTasks.hpp"
#include "game/ui/TasksListLifeGoals.hpp"
#include "utility/animations/EntryAnimation.hpp"

#include <optional>

namespace Quelt {

class Gameplay;

// The tasks board over the home screen, with its daily-tasks and life-goals tabs.
class TasksListPopupScreen : public Engine::Component {
public:
    Engine::Ref<UI::Animations::EntryAnimation> backgroundEntryAnimation;
    Engine::Ref<UI::Animations::EntryAnimation> boardEntryAnimation;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> dailyTasksButton;
    Engine::Ref<Engine::Button> lifeGoalsTasksButton;
    Engine::SpritePtr selectedButtonSprite;
    Engine::Ref<TasksListDailyTasks> dailyTasks;
    Engine::Ref<TasksListLifeGoals> lifeGoals;
    Engine::Ref<Engine::SceneObject> board;

    std::optional<bool> IsOpened() const { return *opened; }

    void SetGameplay(Gameplay& value);
    void Open();
    // Deactivates the board only after its closing animation, so the object can still be active
    // when this returns.
    void Close();
    void ShowDailyTasks();
    void ShowLifeGoals();

    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void OnBeforeFirstFrame() override;

private:
    void HideAtOnce();
    // The selected tab's button shows the selected sprite; the other its own.
    void SelectTab(const Engine::Ref<Engine::Button>& selected, const Engine::Ref<Engine::Button>& other);

    // Empty until the board is first opened or closed; false as soon as Close starts, before the
    // animation is over.
    Engine::RuntimeField<std::optional<bool>> opened;
};

} // namespace Quelt
