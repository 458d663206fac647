#include "engine/ui/LinearLayoutGroup.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/LayoutElement.hpp"
#include "engine/ui/LayoutSystem.hpp"

namespace Engine {

namespace {

int Index(LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? 0 : 1;
}

bool IgnoresLayout(const SceneObject& object) {
    for (const LayoutElement* element : object.GetComponents<LayoutElement>()) {
        if (element->IsEnabled() && element->GetIgnoreLayout()) {
            return true;
        }
    }
    return false;
}

// Pins the child's anchors to the group's left (or top) edge and puts it at the placement.
void PlaceChild(InterfaceRect& child, LayoutAxis axis, const LinearLayoutPlacement& placement) {
    RectGeometry geometry = child.GetGeometry();
    if (axis == LayoutAxis::Horizontal) {
        geometry.anchorMin.x = geometry.anchorMax.x = 0.0f;
        if (placement.controlsSize) {
            geometry.sizeDelta.x = placement.size;
        }
        geometry.anchoredPosition.x = placement.position + placement.size * placement.scale * geometry.pivot.x;
    } else {
        geometry.anchorMin.y = geometry.anchorMax.y = 1.0f;
        if (placement.controlsSize) {
            geometry.sizeDelta.y = placement.size;
        }
        geometry.anchoredPosition.y =
            -placement.position - placement.size * placement.scale * (1.0f - geometry.pivot.y);
    }
    if (!(geometry == child.GetGeometry())) {
        child.SetGeometry(geometry);
    }
}

} // namespace

LinearLayoutGroup::LinearLayoutGroup(bool vertical) {
    settings.vertical = vertical;
}

std::vector<InterfaceRect*> LinearLayoutGroup::LaidOutChildren() const {
    std::vector<InterfaceRect*> result;
    for (SceneObject* child : GetSceneObject().GetChildren()) {
        if (!child->IsActiveSelf() || IgnoresLayout(*child)) {
            continue;
        }
        if (auto* rect = child->GetComponent<InterfaceRect>()) {
            result.push_back(rect);
        }
    }
    return result;
}

std::vector<LinearLayoutChild> LinearLayoutGroup::ChildInputs(const std::vector<InterfaceRect*>& children) const {
    std::vector<LinearLayoutChild> inputs;
    inputs.reserve(children.size());
    for (const InterfaceRect* child : children) {
        LinearLayoutChild input;
        input.sizes[0] = LayoutSystem::GetSizes(child->GetSceneObject(), LayoutAxis::Horizontal);
        input.sizes[1] = LayoutSystem::GetSizes(child->GetSceneObject(), LayoutAxis::Vertical);
        input.currentSize = child->GetSize();
        const Vector3 scale = child->GetLocalScale();
        input.scale = {scale.x, scale.y};
        inputs.push_back(input);
    }
    return inputs;
}

void LinearLayoutGroup::MeasureAxis(LayoutAxis axis) {
    *measured[Index(axis)] = LinearLayout::Measure(settings, ChildInputs(LaidOutChildren()), axis);
}

LayoutProposal LinearLayoutGroup::GetLayoutProposal(LayoutAxis axis) const {
    const LayoutAxisSizes& sizes = *measured[Index(axis)];
    return {0, sizes.min, sizes.preferred, sizes.flexible};
}

void LinearLayoutGroup::ApplyLayout(LayoutAxis axis) {
    const auto* own = GetSceneObject().GetComponent<InterfaceRect>();
    if (own == nullptr) {
        return;
    }
    const std::vector<InterfaceRect*> children = LaidOutChildren();
    const Vector2 size = own->GetSize();
    const auto placements =
        LinearLayout::Arrange(settings, ChildInputs(children), axis, axis == LayoutAxis::Horizontal ? size.x : size.y,
                              *measured[Index(axis)]);
    for (std::size_t i = 0; i < children.size(); ++i) {
        PlaceChild(*children[i], axis, placements[i]);
    }
}

} // namespace Engine
