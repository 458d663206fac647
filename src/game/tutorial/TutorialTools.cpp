/*
 * Switches the skip button's scene object off on creation, if a button is assigned.
 */
#include "game/tutorial/TutorialTools.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Quelt::Tutorial {

void TutorialTools::OnCreate() {
    if (skipTutorialButton) {
        skipTutorialButton->GetSceneObject().SetActive(false);
    }
}

} // namespace Quelt::Tutorial
