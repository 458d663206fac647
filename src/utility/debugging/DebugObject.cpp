/*
 * Deactivates its scene object as soon as the component is created.
 */
#include "utility/debugging/DebugObject.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Quelt::Debugging {

void DebugObject::OnCreate() {
    GetSceneObject().SetActive(false);
}

} // namespace Quelt::Debugging
