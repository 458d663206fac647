#pragma once

#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"

namespace Engine {

// The stored placement of an interface rectangle inside its parent's rectangle, and the arithmetic on it.
// Coordinates grow rightwards and upwards; anchors and the pivot are fractions of the parent's and the
// rectangle's own size. Anchors, anchored position, size delta and pivot are what is stored: the offsets
// (edges relative to the anchors) are derived, so changing the anchors keeps the offsets, while changing the
// pivot keeps the anchored position and the size delta.
struct RectGeometry {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 pivot{0.5f, 0.5f};

    // Lower-left corner relative to the lower-left anchor.
    constexpr Vector2 OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    // Upper-right corner relative to the upper-right anchor.
    constexpr Vector2 OffsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::One() - pivot); }
    // Moves the lower-left corner; the upper-right one stays.
    constexpr void SetOffsetMin(Vector2 value) {
        const Vector2 change = value - OffsetMin();
        sizeDelta -= change;
        anchoredPosition += Vector2::Scale(change, Vector2::One() - pivot);
    }
    // Moves the upper-right corner; the lower-left one stays.
    constexpr void SetOffsetMax(Vector2 value) {
        const Vector2 change = value - OffsetMax();
        sizeDelta += change;
        anchoredPosition += Vector2::Scale(change, pivot);
    }

    // Size of the rectangle inside a parent of the given size.
    constexpr Vector2 Size(Vector2 parentSize) const {
        return Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    }
    // The rectangle in its own space, where the pivot is the origin.
    constexpr Rect LocalRect(Vector2 parentSize) const {
        const Vector2 size = Size(parentSize);
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }
    // Where the pivot lands in the parent's own space (the parent's pivot is its origin).
    constexpr Vector2 PivotInParent(const Rect& parentRect) const {
        const Vector2 reference = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
        return parentRect.Min() + Vector2::Scale(parentRect.Size(), reference) + anchoredPosition;
    }
    // The anchored position that puts the pivot at a point of the parent's space.
    constexpr Vector2 AnchoredPositionFor(Vector2 pivotInParent, const Rect& parentRect) const {
        return anchoredPosition + (pivotInParent - PivotInParent(parentRect));
    }

    constexpr bool operator==(const RectGeometry&) const = default;
};

} // namespace Engine
