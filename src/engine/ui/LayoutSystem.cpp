#include "engine/ui/LayoutSystem.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"

#include <vector>

namespace Engine {

namespace {

std::vector<InterfaceRect*> RectsInOrder(InterfaceRect& root) {
    std::vector<InterfaceRect*> rects;
    root.GetSceneObject().Visit(
        [&rects](SceneObject& object) {
            if (auto* rect = object.GetComponent<InterfaceRect>()) {
                rects.push_back(rect);
            }
            return true;
        },
        false);
    return rects;
}

} // namespace

LayoutAxisSizes LayoutSystem::GetSizes(const SceneObject& object, LayoutAxis axis) {
    LayoutProposal proposals[16];
    std::size_t count = 0;
    for (std::size_t i = 0; i < object.GetComponentCount() && count < std::size(proposals); ++i) {
        Component& component = object.GetComponentAt(i);
        if (!component.IsEnabled()) {
            continue;
        }
        if (const auto* contributor = dynamic_cast<const LayoutContributor*>(&component)) {
            proposals[count++] = contributor->GetLayoutProposal(axis);
        }
    }
    return ResolveLayoutSizes(std::span<const LayoutProposal>(proposals, count));
}

void LayoutSystem::Rebuild(InterfaceRect& root) {
    if (!root.GetSceneObject().IsActiveInHierarchy()) {
        return;
    }
    const std::vector<InterfaceRect*> rects = RectsInOrder(root);
    for (const LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
        // Reversed depth-first order visits every child before its parent.
        for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
            for (LinearLayoutGroup* group : (*it)->GetSceneObject().GetComponents<LinearLayoutGroup>()) {
                if (group->IsEnabled()) {
                    group->MeasureAxis(axis);
                }
            }
        }
        for (InterfaceRect* rect : rects) {
            // An object's own size comes before the places of its children.
            for (ContentSizeFitter* fitter : rect->GetSceneObject().GetComponents<ContentSizeFitter>()) {
                if (fitter->IsEnabled()) {
                    fitter->ApplyLayout(axis);
                }
            }
            for (LinearLayoutGroup* group : rect->GetSceneObject().GetComponents<LinearLayoutGroup>()) {
                if (group->IsEnabled()) {
                    group->ApplyLayout(axis);
                }
            }
        }
    }
    for (InterfaceRect* rect : rects) {
        rect->ApplyPlacement();
    }
}

} // namespace Engine
