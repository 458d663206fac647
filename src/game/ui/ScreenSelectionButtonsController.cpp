/*
 * Collects the buttons on creation and, when one is chosen, selects it and clears the others.
 */
#include "game/ui/ScreenSelectionButtonsController.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Quelt {

void ScreenSelectionButtonsController::OnCreate() {
    for (ScreenSelectionButton* button : GetSceneObject().GetComponentsInChildren<ScreenSelectionButton>(false)) {
        buttons->emplace_back(button);
    }
}

void ScreenSelectionButtonsController::ShowButtonSelected(ScreenSelectionButton& selected) {
    selected.SetSelected();
    for (const auto& button : *buttons) {
        // Skips buttons that no longer exist, and the chosen one, which would otherwise be cleared
        // again.
        if (button && button.Get() != &selected) {
            button->SetNotSelected();
        }
    }
}

} // namespace Quelt
