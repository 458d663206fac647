/*
 * Gathers the tabs below its object once, on creation, and on request marks one as selected and
 * the rest as not.
 */
#include "game/ui/TabButtonsController.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Quelt {

void TabButtonsController::OnCreate() {
    for (TabButton* button : GetSceneObject().GetComponentsInChildren<TabButton>(true)) {
        buttons->emplace_back(button);
    }
}

void TabButtonsController::ShowButtonSelected(TabButton* selected) {
    if (selected != nullptr) {
        selected->SetSelected();
    }
    for (const auto& button : *buttons) {
        // With a null selection no tab matches, so all of them are deselected.
        if (button && button.Get() != selected) {
            button->SetNotSelected();
        }
    }
}

} // namespace Quelt
