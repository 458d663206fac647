/*
 * Keeps a popup's open flag, entry animation and place on the stack in step; the animation and the
 * stack are each optional.
 */
#include "game/ui/Popup.hpp"

namespace Quelt {

void Popup::OpenPopup() {
    *open = true;
    if (entryAnimation) {
        entryAnimation->Show();
    }
    if (popupsStack) {
        popupsStack->PushPopup(GetSceneObject());
    }
}

void Popup::ClosePopup() {
    *open = false;
    if (entryAnimation) {
        entryAnimation->Hide();
    }
    if (popupsStack) {
        popupsStack->RemovePopup(GetSceneObject());
    }
}

void Popup::HideIfUnset() {
    // An earlier close counts too, so its hide animation is not cut short.
    if (!open->has_value()) {
        *open = false;
        if (entryAnimation) {
            entryAnimation->HideInstant();
        }
    }
}

} // namespace Quelt
