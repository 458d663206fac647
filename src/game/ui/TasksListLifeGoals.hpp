#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"

#include <optional>

namespace Quelt {

class Gameplay;

// The life-goals tab of the tasks board: a panel whose content is authored in the scene.
class TasksListLifeGoals : public Engine::Component {
public:
    std::optional<bool> IsOpened() const { return *opened; }
    Gameplay* GetGameplay() const { return gameplay.Get(); }

    void SetGameplay(Gameplay& value);
    void Show();
    void Hide();

protected:
    void OnBeforeFirstFrame() override;

private:
    Engine::Ref<Gameplay> gameplay;
    Engine::RuntimeField<std::optional<bool>> opened;
};

} // namespace Quelt
