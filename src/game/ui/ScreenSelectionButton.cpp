#include "game/ui/ScreenSelectionButton.hpp"

namespace Quelt {

void ScreenSelectionButton::OnCreate() {
    if (button) {
        Engine::Ref<ScreenSelectionButton> self(this);
        button->AddListener([self] {
            if (self) {
                self->OnClicked().Raise();
            }
        });
    }
}

void ScreenSelectionButton::OnBeforeFirstFrame() {
    if (!selected->has_value()) {
        SetNotSelected();
    }
}

void ScreenSelectionButton::SetSelected() {
    Show(true);
}

void ScreenSelectionButton::SetNotSelected() {
    Show(false);
}

void ScreenSelectionButton::Show(bool value) {
    *selected = value;
    if (selectedIcon) {
        selectedIcon->SetActive(value);
    }
    if (notSelectedIcon) {
        notSelectedIcon->SetActive(!value);
    }
}

} // namespace Quelt
