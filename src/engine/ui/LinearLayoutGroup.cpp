/*
 * Connects the row and column arithmetic to real interface objects. MeasureAxis gathers the
 * children and stores the group's sizes for one axis, GetLayoutProposal offers them to the
 * parent's layout, and ApplyLayout arranges the children from the same stored sizes. For each
 * axis, measuring must therefore come before applying, and nested groups must be measured before
 * the groups that hold them.
 */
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

// A disabled element has no effect here, and one enabled element that ignores layout is enough to
// leave the object out.
bool IgnoresLayout(const InterfaceRect& rect) {
    for (const ComponentRole& role : rect.GetRoles()) {
        if (role.element != nullptr && role.component->IsEnabled() && role.element->GetIgnoreLayout()) {
            return true;
        }
    }
    return false;
}

// Pins the child's anchors to the group's left (or top) edge and puts it at the placement.
void PlaceChild(InterfaceRect& child, LayoutAxis axis, const LinearLayoutPlacement& placement, const Rect& ownRect) {
    RectGeometry geometry = child.GetGeometry();
    if (axis == LayoutAxis::Horizontal) {
        geometry.anchorMin.x = geometry.anchorMax.x = 0.0f;
        if (placement.controlsSize) {
            geometry.sizeDelta.x = placement.size;
        }
        // The anchored position refers to the pivot, not the near edge. Position 10, size 40,
        // scale 1 and pivot 0.5 give 30.
        geometry.anchoredPosition.x = placement.position + placement.size * placement.scale * geometry.pivot.x;
    } else {
        geometry.anchorMin.y = geometry.anchorMax.y = 1.0f;
        if (placement.controlsSize) {
            geometry.sizeDelta.y = placement.size;
        }
        // Placements count downwards from the top while y grows upwards, hence the minus signs and
        // the pivot's distance from the top. Position 10, size 40, scale 1 and pivot 0.5 give -30.
        geometry.anchoredPosition.y =
            -placement.position - placement.size * placement.scale * (1.0f - geometry.pivot.y);
    }
    // A child already in place is not written again.
    if (!(geometry == child.GetGeometry())) {
        child.SetGeometry(geometry, ownRect);
    }
}

} // namespace

LinearLayoutGroup::LinearLayoutGroup(bool vertical) {
    settings.vertical = vertical;
}

std::vector<InterfaceRect*> LinearLayoutGroup::LaidOutChildren() const {
    std::vector<InterfaceRect*> result;
    for (SceneObject* child : GetSceneObject().GetChildren()) {
        if (!child->IsActiveSelf()) {
            continue;
        }
        if (auto* rect = InterfaceRect::Of(*child); rect != nullptr && !IgnoresLayout(*rect)) {
            result.push_back(rect);
        }
    }
    return result;
}

// The result keeps the order of the children, so an index means the same child in inputs and
// placements. Both axes are filled in, but the arithmetic reads only the one being worked on; in
// the horizontal pass the vertical sizes may still be those of an earlier layout.
std::vector<LinearLayoutChild> LinearLayoutGroup::ChildInputs(const std::vector<InterfaceRect*>& children,
                                                              Vector2 ownSize) const {
    std::vector<LinearLayoutChild> inputs;
    inputs.reserve(children.size());
    for (const InterfaceRect* child : children) {
        LinearLayoutChild input;
        input.sizes[0] = LayoutSystem::GetSizes(*child, LayoutAxis::Horizontal);
        input.sizes[1] = LayoutSystem::GetSizes(*child, LayoutAxis::Vertical);
        input.currentSize = child->GetGeometry().Size(ownSize);
        const Vector3 scale = child->GetLocalScale();
        input.scale = {scale.x, scale.y};
        inputs.push_back(input);
    }
    return inputs;
}

void LinearLayoutGroup::MeasureAxis(LayoutAxis axis) {
    const auto* own = InterfaceRect::Of(GetSceneObject());
    const Vector2 ownSize = own ? own->GetSize() : Vector2{};
    *measured[Index(axis)] = LinearLayout::Measure(settings, ChildInputs(LaidOutChildren(), ownSize), axis);
}

LayoutProposal LinearLayoutGroup::GetLayoutProposal(LayoutAxis axis) const {
    const LayoutAxisSizes& sizes = *measured[Index(axis)];
    // Priority 0 is below a LayoutElement's default of 1, so an element on the same object
    // overrides the measured sizes wherever its own are not negative.
    return {0, sizes.min, sizes.preferred, sizes.flexible};
}

void LinearLayoutGroup::ApplyLayout(LayoutAxis axis) {
    const auto* own = InterfaceRect::Of(GetSceneObject());
    if (own == nullptr) {
        return;
    }
    const std::vector<InterfaceRect*> children = LaidOutChildren();
    // The group's rectangle is read here rather than kept from measuring, because its fitter or
    // its parent group may have resized it since.
    const Rect ownRect = own->GetRect();
    const Vector2 size = ownRect.Size();
    const auto placements =
        LinearLayout::Arrange(settings, ChildInputs(children, size), axis,
                              axis == LayoutAxis::Horizontal ? size.x : size.y, *measured[Index(axis)]);
    for (std::size_t i = 0; i < children.size(); ++i) {
        PlaceChild(*children[i], axis, placements[i], ownRect);
    }
}

} // namespace Engine
