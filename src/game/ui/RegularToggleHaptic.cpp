/*
 * Subscribes the haptic to the toggle on creation; an object without a toggle gets none.
 */
#include "game/ui/RegularToggleHaptic.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/Toggle.hpp"
#include "game/ui/HapticButtonFeedback.hpp"

namespace Quelt {

void RegularToggleHaptic::OnCreate() {
    if (auto* toggle = GetSceneObject().GetComponent<Engine::Toggle>()) {
        // The handler captures nothing, so it doesn't depend on this component's lifetime.
        toggle->OnValueChanged().Subscribe([](bool) { HapticButtonFeedback::Play(); });
    }
}

} // namespace Quelt
