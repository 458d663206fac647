/*
 * Helpers for counting children, setting layers and swapping siblings.
 */
#include "utility/TransformUtility.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>

namespace Utility {

int TransformUtility::GetActiveChildrenCount(const Engine::SceneObject& transform) {
    int count = 0;
    for (std::size_t i = 0; i < transform.GetChildCount(); ++i) {
        // SceneObjectGrid skips children by this same test, so its column count matches the cells
        // it fills.
        count += transform.GetChild(i).IsActiveSelf() ? 1 : 0;
    }
    return count;
}

void TransformUtility::ChangeLayerRecursively(Engine::SceneObject& object, int layer) {
    object.SetLayerRecursively(layer);
}

void TransformUtility::SwapHierarchyPositions(Engine::SceneObject& transform1, Engine::SceneObject& transform2) {
    if (&transform1 == &transform2) {
        return;
    }
    // Objects without a parent can compare equal here while living in different scenes, so the
    // scene is checked as well.
    if (transform1.GetParent() != transform2.GetParent() || &transform1.GetScene() != &transform2.GetScene()) {
        Engine::Log::Error("Only siblings can swap their hierarchy positions", transform1.GetName());
        return;
    }
    const bool firstIsEarlier = transform1.GetSiblingIndex() < transform2.GetSiblingIndex();
    Engine::SceneObject& earlier = firstIsEarlier ? transform1 : transform2;
    Engine::SceneObject& later = firstIsEarlier ? transform2 : transform1;
    // Both indices are read before any move, because moving one sibling shifts others. Swapping A
    // and C in A B C D gives B C A D after the first move and C B A D after the second.
    const std::size_t earlierIndex = earlier.GetSiblingIndex();
    const std::size_t laterIndex = later.GetSiblingIndex();
    earlier.SetSiblingIndex(laterIndex);
    later.SetSiblingIndex(earlierIndex);
}

} // namespace Utility
