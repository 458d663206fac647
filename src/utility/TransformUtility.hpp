#pragma once

#include "engine/scene/SceneObject.hpp"

#include <vector>

namespace Utility {

// Small operations on scene objects and their child lists.
class TransformUtility {
public:
    // How many direct children have their own active flag set (the parent's state is ignored).
    static int GetActiveChildrenCount(const Engine::SceneObject& transform);
    // Sets the layer of the object and of every descendant, active or not.
    static void ChangeLayerRecursively(Engine::SceneObject& object, int layer);
    // Exchanges two siblings in their parent's child order: the earlier is moved to the later
    // one's index, then the later to the earlier index. Objects that are not siblings are left
    // alone with a logged error.
    static void SwapHierarchyPositions(Engine::SceneObject& transform1, Engine::SceneObject& transform2);
    // For the object and each descendant (inactive ones only when asked), depth-first with the
    // object first, its first component of type T; objects without one are skipped.
    template <class T>
    static std::vector<T*> GetFirstComponentPerChild(const Engine::SceneObject& object, bool includeInactive);
};

template <class T>
std::vector<T*> TransformUtility::GetFirstComponentPerChild(const Engine::SceneObject& object, bool includeInactive) {
    std::vector<T*> found;
    object.Visit(
        [&found](Engine::SceneObject& visited) {
            if (T* component = visited.GetComponent<T>()) {
                found.push_back(component);
            }
            return true;
        },
        includeInactive);
    return found;
}

} // namespace Utility
