/*
 * Runs the layout of a subtree and collects the sizes its components ask for. Rebuild lists the
 * rectangles once, then for each axis measures groups backwards through the list and applies
 * fitters and groups forwards. A group's measurement reads its children through GetSizes, which is
 * why the children must have been measured already. Local positions are written at the end, when
 * both axes are settled.
 */
#include "engine/ui/LayoutSystem.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/ContentSizeFitter.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/InterfaceTree.hpp"
#include "engine/ui/LinearLayoutGroup.hpp"

#include <vector>

namespace Engine {

namespace {

std::vector<InterfaceRect*> RectsInOrder(InterfaceRect& root) {
    std::vector<InterfaceRect*> rects;
    root.GetSceneObject().Visit(
        [&rects](SceneObject& object) {
            if (auto* rect = InterfaceRect::Of(object)) {
                rects.push_back(rect);
            }
            return true;
        },
        false);
    return rects;
}

} // namespace

LayoutAxisSizes LayoutSystem::GetSizes(const InterfaceRect& rect, LayoutAxis axis) {
    // A fixed array avoids an allocation on each query. It bounds the count: enabled contributors
    // after the sixteenth are not asked.
    LayoutProposal proposals[16];
    std::size_t count = 0;
    for (const ComponentRole& role : rect.GetRoles()) {
        if (role.contributor != nullptr && role.component->IsEnabled() && count < std::size(proposals)) {
            proposals[count++] = role.contributor->GetLayoutProposal(axis);
        }
    }
    return ResolveLayoutSizes(std::span<const LayoutProposal>(proposals, count));
}

LayoutAxisSizes LayoutSystem::GetSizes(const SceneObject& object, LayoutAxis axis) {
    // Only interface objects take part in layout.
    const InterfaceRect* rect = InterfaceRect::Of(object);
    return rect ? GetSizes(*rect, axis) : LayoutAxisSizes{};
}

void LayoutSystem::Rebuild(InterfaceRect& root) {
    if (!root.GetSceneObject().IsActiveInHierarchy()) {
        return;
    }
    const std::vector<InterfaceRect*> rects = RectsInOrder(root);
    // The horizontal axis is finished for the whole subtree before any vertical measuring starts,
    // so heights can be worked out from final widths.
    for (const LayoutAxis axis : {LayoutAxis::Horizontal, LayoutAxis::Vertical}) {
        // Reversed depth-first order visits every child before its parent.
        for (auto it = rects.rbegin(); it != rects.rend(); ++it) {
            for (const ComponentRole& role : (*it)->GetRoles()) {
                if (role.layoutGroup != nullptr && role.component->IsEnabled()) {
                    role.layoutGroup->MeasureAxis(axis);
                }
            }
        }
        for (InterfaceRect* rect : rects) {
            // An object's own size comes before the places of its children.
            const std::vector<ComponentRole>& roles = rect->GetRoles();
            // Two loops keep this order however the components are listed. In a single loop, a
            // group ahead of its fitter would arrange the children in the old size.
            for (const ComponentRole& role : roles) {
                if (role.fitter != nullptr && role.component->IsEnabled()) {
                    role.fitter->ApplyLayout(axis);
                }
            }
            for (const ComponentRole& role : roles) {
                if (role.layoutGroup != nullptr && role.component->IsEnabled()) {
                    role.layoutGroup->ApplyLayout(axis);
                }
            }
        }
    }
    InterfaceTree::PlaceSubtree(root.GetSceneObject(), root.GetParentRect());
}

} // namespace Engine
