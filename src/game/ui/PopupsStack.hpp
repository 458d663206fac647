#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "utility/animations/EntryAnimation.hpp"

#include <vector>

namespace Quelt {

// The open popups, oldest first: the newest draws on top, and one shared background shows behind
// them while any is open.
class PopupsStack : public Engine::Component {
public:
    Engine::Ref<UI::Animations::EntryAnimation> popupsBackgroundAnimation;

    // Moves a popup already on the stack to the top.
    void PushPopup(Engine::SceneObject& popup);
    // A popup that is not on the stack only updates the background.
    void RemovePopup(const Engine::SceneObject& popup);
    std::vector<Engine::SceneObject*> Popups() const;

protected:
    void OnBeforeFirstFrame() override;

private:
    void UpdateBackground();
    void Prune();

    Engine::RuntimeField<std::vector<Engine::Ref<Engine::SceneObject>>> popups;
};

} // namespace Quelt
