/*
 * Answers questions about the interface hierarchy by walking parent links upwards or children
 * downwards. Canvases are sorted by sort order, with paths of sibling indices settling ties. Maps
 * are built from an object's parent up to the root, while rectangles are placed from the top down,
 * each one serving as the parent rectangle of the next level.
 */
#include "engine/ui/InterfaceTree.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <algorithm>

namespace Engine {

namespace {

// Sibling indices from the root down: compared as sequences they give the scene's depth-first order.
std::vector<std::size_t> TreeOrder(const SceneObject& object) {
    std::vector<std::size_t> order;
    for (const SceneObject* current = &object; current != nullptr; current = current->GetParent()) {
        order.push_back(current->GetSiblingIndex());
    }
    std::reverse(order.begin(), order.end());
    return order;
}

} // namespace

std::vector<Canvas*> InterfaceTree::RootCanvases(Scene& scene) {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : Canvas::Enabled()) {
        if (&canvas->GetScene() == &scene && canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            canvases.push_back(canvas);
        }
    }
    if (canvases.size() > 1) {
        std::sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
            if (a->GetSortOrder() != b->GetSortOrder()) {
                return a->GetSortOrder() < b->GetSortOrder();
            }
            return TreeOrder(a->GetSceneObject()) < TreeOrder(b->GetSceneObject());
        });
    }
    return canvases;
}

Affine2 InterfaceTree::ParentWorld(const SceneObject& object) {
    Affine2 world;
    for (const SceneObject* parent = object.GetParent(); parent != nullptr; parent = parent->GetParent()) {
        // Each ancestor multiplies on the left, so the nearest parent's placement is applied first
        // and the root's last. The object's own placement is not included.
        world = InterfaceRect::PlacementOf(*parent) * world;
    }
    return world;
}

void InterfaceTree::PlaceSubtree(const SceneObject& object, const Rect& parentRect) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    const auto* rect = InterfaceRect::Of(object);
    // An object without a rectangle passes its parent's rectangle through to its children.
    const Rect local = rect ? rect->PlaceIn(parentRect) : parentRect;
    for (std::size_t i = 0; i < object.GetChildCount(); ++i) {
        PlaceSubtree(object.GetChild(i), local);
    }
}

} // namespace Engine
