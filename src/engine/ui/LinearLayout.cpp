/*
 * Computes sizes and positions for a row or column from plain values, one axis at a time, without
 * touching scene objects. Measure adds up the children along the group's direction and takes the
 * largest across it. Arrange takes that result back with the real container size and turns it into
 * placements. Both read the children through ChildSizes and Scale, so they must be given the same
 * settings and children for the totals to match the slots.
 */
#include "engine/ui/LinearLayout.hpp"

#include <algorithm>

namespace Engine {

namespace {

int Index(LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? 0 : 1;
}

bool ControlsSize(const LinearLayoutSettings& s, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? s.childControlWidth : s.childControlHeight;
}
bool ForceExpand(const LinearLayoutSettings& s, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? s.childForceExpandWidth : s.childForceExpandHeight;
}
bool UsesScale(const LinearLayoutSettings& s, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? s.childScaleWidth : s.childScaleHeight;
}
float PaddingTotal(const LinearLayoutSettings& s, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? s.padding.left + s.padding.right : s.padding.top + s.padding.bottom;
}
float PaddingNear(const LinearLayoutSettings& s, LayoutAxis axis) {
    return axis == LayoutAxis::Horizontal ? s.padding.left : s.padding.top;
}
// True when the axis runs across the group's direction (heights in a row, widths in a column).
bool IsCrossAxis(const LinearLayoutSettings& s, LayoutAxis axis) {
    return s.vertical == (axis == LayoutAxis::Horizontal);
}

float Scale(const LinearLayoutSettings& s, const LinearLayoutChild& child, LayoutAxis axis) {
    if (!UsesScale(s, axis)) {
        return 1.0f;
    }
    return axis == LayoutAxis::Horizontal ? child.scale.x : child.scale.y;
}

// What the group works with for one child: its asked sizes when the group controls them, else its current size.
LayoutAxisSizes ChildSizes(const LinearLayoutSettings& s, const LinearLayoutChild& child, LayoutAxis axis) {
    LayoutAxisSizes sizes;
    if (ControlsSize(s, axis)) {
        sizes = child.sizes[Index(axis)];
    } else {
        const float current = axis == LayoutAxis::Horizontal ? child.currentSize.x : child.currentSize.y;
        // An uncontrolled child has equal minimum and preferred sizes, so it never shrinks or
        // grows between them.
        sizes = {current, current, 0.0f};
    }
    // Forced expansion gives a child at least one share of the surplus. If the group doesn't
    // control its size, only its slot grows and the child is aligned inside.
    if (ForceExpand(s, axis)) {
        sizes.flexible = std::max(sizes.flexible, 1.0f);
    }
    return sizes;
}

// The required size must come without padding, which is added here. With container 100, padding 10
// and 20, and required size 40, the surplus is 30; centred, the start is 10 + 15 = 25.
float StartOffset(const LinearLayoutSettings& s, LayoutAxis axis, float containerSize, float requiredWithoutPadding) {
    const float surplus = containerSize - (requiredWithoutPadding + PaddingTotal(s, axis));
    return PaddingNear(s, axis) + surplus * LinearLayout::AlignmentOnAxis(s.childAlignment, axis);
}

LinearLayoutPlacement Place(const LinearLayoutSettings& s, LayoutAxis axis, const LinearLayoutChild& child,
                            float position, float slot, float scale) {
    if (ControlsSize(s, axis)) {
        return {position, slot, true, scale};
    }
    const float current = axis == LayoutAxis::Horizontal ? child.currentSize.x : child.currentSize.y;
    // A child of size 40 in a slot of 60, centred at scale 1, moves in by 10. The slot is
    // unscaled, so the offset is multiplied by the scale.
    const float inSlot = (slot - current) * LinearLayout::AlignmentOnAxis(s.childAlignment, axis);
    return {position + inSlot * scale, current, false, scale};
}

} // namespace

float LinearLayout::AlignmentOnAxis(ChildAlignment alignment, LayoutAxis axis) {
    const int value = static_cast<int>(alignment);
    // Relies on ChildAlignment listing three columns for each of three rows. MiddleRight is 5: 5 %
    // 3 = 2 gives 1 horizontally, 5 / 3 = 1 gives 0.5 vertically.
    return (axis == LayoutAxis::Horizontal ? value % 3 : value / 3) * 0.5f;
}

LayoutAxisSizes LinearLayout::Measure(const LinearLayoutSettings& s, const std::vector<LinearLayoutChild>& children,
                                      LayoutAxis axis) {
    const float padding = PaddingTotal(s, axis);
    LayoutAxisSizes total{padding, padding, 0.0f};
    const bool cross = IsCrossAxis(s, axis);
    for (const LinearLayoutChild& child : children) {
        const LayoutAxisSizes sizes = ChildSizes(s, child, axis);
        const float scale = Scale(s, child, axis);
        if (cross) {
            total.min = std::max(total.min, sizes.min * scale + padding);
            total.preferred = std::max(total.preferred, sizes.preferred * scale + padding);
            total.flexible = std::max(total.flexible, sizes.flexible * scale);
        } else {
            total.min += sizes.min * scale + s.spacing;
            total.preferred += sizes.preferred * scale + s.spacing;
            total.flexible += sizes.flexible * scale;
        }
    }
    // The loop adds a spacing after each child, one too many. Preferred sizes 30 and 50 with
    // spacing 10 and total padding 20 reach 120, then drop to 110. An empty group keeps its bare
    // padding.
    if (!cross && !children.empty()) {
        total.min -= s.spacing;
        total.preferred -= s.spacing;
    }
    total.preferred = std::max(total.min, total.preferred);
    return total;
}

std::vector<LinearLayoutPlacement> LinearLayout::Arrange(const LinearLayoutSettings& s,
                                                         const std::vector<LinearLayoutChild>& children,
                                                         LayoutAxis axis, float containerSize,
                                                         const LayoutAxisSizes& measured) {
    std::vector<LinearLayoutPlacement> placements(children.size());
    if (IsCrossAxis(s, axis)) {
        const float inner = containerSize - PaddingTotal(s, axis);
        for (std::size_t i = 0; i < children.size(); ++i) {
            const LayoutAxisSizes sizes = ChildSizes(s, children[i], axis);
            const float scale = Scale(s, children[i], axis);
            const float upper = sizes.flexible > 0.0f ? containerSize : sizes.preferred;
            // With an inner size of 80, a child of minimum 10 and preferred 50 gets 50, or 80 if
            // flexible. A minimum of 90 wins over the inner size and overflows. The inner max
            // keeps the upper bound from falling below the lower, which std::clamp requires.
            const float slot = std::clamp(inner, sizes.min, std::max(sizes.min, upper));
            const float start = StartOffset(s, axis, containerSize, slot * scale);
            placements[i] = Place(s, axis, children[i], start, slot, scale);
        }
        return placements;
    }

    float position = PaddingNear(s, axis);
    float perFlexible = 0.0f;
    const float surplus = containerSize - measured.preferred;
    if (surplus > 0.0f) {
        // With no flexible child there is nothing to divide by, so the whole run is shifted by the
        // alignment instead. The padding is taken off because StartOffset adds it again.
        if (measured.flexible == 0.0f) {
            position = StartOffset(s, axis, containerSize, measured.preferred - PaddingTotal(s, axis));
        } else {
            perFlexible = surplus / measured.flexible;
        }
    }
    float minToPreferred = 0.0f;
    if (measured.min != measured.preferred) {
        // For minimum 100 and preferred 200, a container of 150 gives 0.5, so a child asking for
        // 20 to 60 gets 40. Below the minimum the fraction stays 0 and the run overflows.
        minToPreferred = std::clamp((containerSize - measured.min) / (measured.preferred - measured.min), 0.0f, 1.0f);
    }
    for (std::size_t n = 0; n < children.size(); ++n) {
        // Reversing changes only the order in which positions are handed out. Each placement is
        // stored at its child's own index, which callers use to pair them.
        const std::size_t i = s.reverseArrangement ? children.size() - 1 - n : n;
        const LayoutAxisSizes sizes = ChildSizes(s, children[i], axis);
        const float scale = Scale(s, children[i], axis);
        const float slot = sizes.min + (sizes.preferred - sizes.min) * minToPreferred + sizes.flexible * perFlexible;
        placements[i] = Place(s, axis, children[i], position, slot, scale);
        // The slot is unscaled but the step is scaled. Measure weights flexible sizes by scale in
        // the same way, so the shared surplus fills the container exactly.
        position += slot * scale + s.spacing;
    }
    return placements;
}

} // namespace Engine
