/*
 * Raises OnClick for left-button clicks and direct Press calls while the button is active, enabled
 * and interactable.
 */
#include "engine/ui/Button.hpp"

namespace Engine {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractable()) {
        onClick->Raise();
    }
}

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left) {
        Press();
    }
}

} // namespace Engine
