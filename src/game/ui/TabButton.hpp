/*
 * Holds the look and the click event of one tab. A tap only raises OnClicked and does not change
 * the look, so a listener has to call SetSelected or SetNotSelected.
 */
#pragma once

#include "engine/events/Event.hpp"
#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"

namespace Quelt {

// A tab of a tab row: swaps its background and its text colour when selected.
class TabButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::RichTextLabel> textField;
    Engine::Color selectedTextColor = Engine::Color::White();
    // Exactly one of the two is active after a selection call when both are set; either may be
    // left out.
    Engine::Ref<Engine::SceneObject> selectedBackground;
    Engine::Ref<Engine::SceneObject> notSelectedBackground;

    Engine::Event<>& OnClicked() { return *onClicked; }
    void SetSelected();
    void SetNotSelected();
    Engine::Color NotSelectedTextColor() const { return notSelectedTextColor; }

protected:
    void OnCreate() override;

private:
    void Show(bool value);

    // Replaced in OnCreate by the label's own colour.
    Engine::Color notSelectedTextColor = Engine::Color::White();
    Engine::RuntimeField<Engine::Event<>> onClicked;
};

} // namespace Quelt
