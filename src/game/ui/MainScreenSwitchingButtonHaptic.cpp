/*
 * Makes a button give haptic feedback by adding a listener at creation; an object without a button
 * is left alone.
 */
#include "game/ui/MainScreenSwitchingButtonHaptic.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/ui/HapticButtonFeedback.hpp"

namespace Quelt {

void MainScreenSwitchingButtonHaptic::OnCreate() {
    if (auto* button = GetSceneObject().GetComponent<Engine::Button>()) {
        button->AddListener(&HapticButtonFeedback::Play);
    }
}

} // namespace Quelt
