/*
 * Keeps a click event and a selection state that are independent of each other: subscribers to the
 * click decide what to select.
 */
#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"

#include <optional>

namespace Quelt {

// A bottom-bar button that swaps a selected and a not-selected icon.
class ScreenSelectionButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::SceneObject> selectedIcon;
    Engine::Ref<Engine::SceneObject> notSelectedIcon;

    Engine::Event<>& OnClicked() { return *onClicked; }
    void SetSelected();
    void SetNotSelected();
    // Empty until the state is first shown, which happens before the first frame at the latest.
    std::optional<bool> IsSelected() const { return *selected; }

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;

private:
    void Show(bool value);

    Engine::RuntimeField<Engine::Event<>> onClicked;
    // Has three states, so that "never set" can be told from "not selected".
    Engine::RuntimeField<std::optional<bool>> selected;
};

} // namespace Quelt
