/*
 * Forwards button taps to the click event and keeps the two icons opposite to each other. A tap
 * doesn't change the selection here; that takes a call to SetSelected or SetNotSelected.
 */
#include "game/ui/ScreenSelectionButton.hpp"

#include "game/ui/ScreenWiring.hpp"

namespace Quelt {

void ScreenSelectionButton::OnCreate() {
    OnTapWhileAlive(button, *this, [](ScreenSelectionButton& target) { target.OnClicked().Raise(); });
}

void ScreenSelectionButton::OnBeforeFirstFrame() {
    // A selection made before the first frame has a value already and must not be overwritten.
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
