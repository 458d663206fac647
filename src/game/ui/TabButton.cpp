/*
 * Turns a tap on the button into the tab's click event, and switches backgrounds and text colour
 * together through Show.
 */
#include "game/ui/TabButton.hpp"

#include "game/ui/ScreenWiring.hpp"

namespace Quelt {

void TabButton::OnCreate() {
    if (textField) {
        // Saved before Show can overwrite it, since this is the colour a deselected tab returns
        // to.
        notSelectedTextColor = textField->GetColor();
    }
    OnTapWhileAlive(button, *this, [](TabButton& target) { target.OnClicked().Raise(); });
}

void TabButton::SetSelected() {
    Show(true);
}

void TabButton::SetNotSelected() {
    Show(false);
}

void TabButton::Show(bool value) {
    if (selectedBackground) {
        selectedBackground->SetActive(value);
    }
    if (notSelectedBackground) {
        notSelectedBackground->SetActive(!value);
    }
    if (textField) {
        textField->SetColor(value ? selectedTextColor : notSelectedTextColor);
    }
}

} // namespace Quelt
