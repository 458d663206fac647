#include "engine/ui/CanvasGroup.hpp"

#include "engine/scene/SceneObject.hpp"

#include <algorithm>

namespace Engine {

void CanvasGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

CanvasGroup::Effect CanvasGroup::EffectAt(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* current = &object; current != nullptr; current = current->GetParent()) {
        bool stop = false;
        for (const CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (!group->IsEnabled()) {
                continue;
            }
            effect.alpha *= group->alpha;
            effect.interactable = effect.interactable && group->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
            stop = stop || group->ignoreParentGroups;
        }
        if (stop) {
            break;
        }
    }
    return effect;
}

} // namespace Engine
