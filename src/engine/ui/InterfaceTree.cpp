#include "engine/ui/InterfaceTree.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/Mask.hpp"

#include <algorithm>

namespace Engine {

std::vector<Canvas*> InterfaceTree::RootCanvases(Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : scene.FindObjectsOfType<Canvas>()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->GetSortOrder() < b->GetSortOrder(); });
    return canvases;
}

Affine2 InterfaceTree::ParentWorld(const SceneObject& object) {
    Affine2 world;
    for (const SceneObject* parent = object.GetParent(); parent != nullptr; parent = parent->GetParent()) {
        world = InterfaceRect::PlacementOf(*parent) * world;
    }
    return world;
}

bool InterfaceTree::ClipsChildren(const SceneObject& object) {
    const auto* mask = object.GetComponent<Mask>();
    return mask != nullptr && mask->IsEnabled();
}

} // namespace Engine
