/*
 * Works out how nested groups affect an object by walking from it up to the root, combining each
 * enabled group on the way. Two groups of alpha 0.5 give 0.25.
 */
#include "engine/ui/CanvasGroup.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

void CanvasGroup::SetAlpha(float value) {
    // Clamping would let a NaN through, so anything not finite becomes 0, positive infinity
    // included.
    alpha = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

CanvasGroup::Effect CanvasGroup::EffectAt(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* current = &object; current != nullptr; current = current->GetParent()) {
        const InterfaceRect* rect = InterfaceRect::Of(*current);
        if (rect == nullptr) {
            continue; // groups count on interface objects only, as in the tree walks
        }
        bool stop = false;
        for (const ComponentRole& role : rect->GetRoles()) {
            const CanvasGroup* group = role.group;
            if (group == nullptr || !group->IsEnabled()) {
                continue;
            }
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            // Only noted here, so that the other groups on the same object still count before the
            // walk ends.
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            break;
        }
    }
    return effect;
}

} // namespace Engine
