/*
 * Keeps a rectangle's geometry and its object's local position in step, and derives sizes, world
 * maps and bounds from them. Synced carries direct moves of the object into the geometry, and
 * PlaceIn writes the position computed from the geometry back to the object. Both compare against
 * writtenPosition, so it must change together with the position. Setters call Synced, edit the
 * geometry, then place the object again. Many const methods therefore write to the scene object.
 */
#include "engine/ui/InterfaceRect.hpp"

#include "engine/scene/SceneObject.hpp"

#include <algorithm>

namespace Engine {

namespace {

Vector2 XY(Vector3 v) {
    return {v.x, v.y};
}

} // namespace

Affine2 InterfaceRect::PlacementOf(const SceneObject& object) {
    const Vector3 position = object.GetLocalPosition();
    const Vector3 scale = object.GetLocalScale();
    return Affine2::FromPlacement(XY(position), object.GetLocalRotation(), {scale.x, scale.y});
}

// If the last written position was (100, 50) and the object now stands at (110, 50), the anchored
// position grows by 10 in x. Before the first placement there is no written position to compare
// with, so the object's position is ignored.
const RectGeometry& InterfaceRect::Synced() const {
    if (placed) {
        const Vector2 position = XY(GetSceneObject().GetLocalPosition());
        if (position != writtenPosition) {
            geometry.anchoredPosition += position - writtenPosition;
            writtenPosition = position;
        }
    }
    return geometry;
}

void InterfaceRect::Changed() {
    ApplyPlacement();
}

// Like the other geometry setters, this takes in a direct move before editing. Otherwise the
// Synced call inside PlaceIn would add that move on top of the new value.
void InterfaceRect::SetAnchorMin(Vector2 value) {
    Synced();
    geometry.anchorMin = value;
    Changed();
}
void InterfaceRect::SetAnchorMax(Vector2 value) {
    Synced();
    geometry.anchorMax = value;
    Changed();
}
void InterfaceRect::SetAnchorMinX(float value) {
    SetAnchorMin({value, GetAnchorMin().y});
}
void InterfaceRect::SetAnchorMinY(float value) {
    SetAnchorMin({GetAnchorMin().x, value});
}
void InterfaceRect::SetAnchorMaxX(float value) {
    SetAnchorMax({value, GetAnchorMax().y});
}
void InterfaceRect::SetAnchorMaxY(float value) {
    SetAnchorMax({GetAnchorMax().x, value});
}
void InterfaceRect::SetAnchors(Vector2 min, Vector2 max) {
    Synced();
    geometry.anchorMin = min;
    geometry.anchorMax = max;
    Changed();
}

void InterfaceRect::SetOffsetMin(Vector2 value) {
    Synced();
    geometry.SetOffsetMin(value);
    Changed();
}
void InterfaceRect::SetOffsetMax(Vector2 value) {
    Synced();
    geometry.SetOffsetMax(value);
    Changed();
}

void InterfaceRect::SetAnchoredPosition(Vector2 value) {
    Synced();
    geometry.anchoredPosition = value;
    Changed();
}
void InterfaceRect::SetSizeDelta(Vector2 value) {
    Synced();
    geometry.sizeDelta = value;
    Changed();
}
void InterfaceRect::SetPivot(Vector2 value) {
    Synced();
    geometry.pivot = value;
    Changed();
}

void InterfaceRect::SetSizeWithCurrentAnchors(int axis, float size) {
    Synced();
    const Vector2 parentSize = GetParentRect().Size();
    // What remains after taking off the size delta is the part of the size that comes from the
    // anchors. If that is 400 and the wanted size is 300, the delta becomes -100.
    const Vector2 anchored = geometry.Size(parentSize) - geometry.sizeDelta;
    // Axis 0 is the width; any other value sets the height.
    if (axis == 0) {
        geometry.sizeDelta.x = size - anchored.x;
    } else {
        geometry.sizeDelta.y = size - anchored.y;
    }
    Changed();
}

void InterfaceRect::SetGeometry(const RectGeometry& value) {
    Synced();
    geometry = value;
    Changed();
}

void InterfaceRect::SetGeometry(const RectGeometry& value, const Rect& parentRect) {
    Synced();
    geometry = value;
    // Using the given rectangle spares the climb through the ancestors that Changed would make.
    PlaceIn(parentRect);
}

Vector3 InterfaceRect::GetLocalScale() const {
    return GetSceneObject().GetLocalScale();
}
void InterfaceRect::SetLocalScale(Vector3 value) {
    GetSceneObject().SetLocalScale(value);
}
float InterfaceRect::GetLocalRotation() const {
    return GetSceneObject().GetLocalRotation();
}
void InterfaceRect::SetLocalRotation(float degrees) {
    GetSceneObject().SetLocalRotation(degrees);
}

InterfaceRect* InterfaceRect::Of(const SceneObject& object) {
    // Guards the access to component 0 below.
    if (object.GetComponentCount() == 0) {
        return nullptr;
    }
    if (auto* first = dynamic_cast<InterfaceRect*>(&object.GetComponentAt(0))) {
        return first;
    }
    return object.GetComponent<InterfaceRect>();
}

// Ancestors without a rectangle are skipped, so the result may be further up than the direct
// parent.
InterfaceRect* InterfaceRect::GetParentInterfaceRect() const {
    for (SceneObject* object = GetSceneObject().GetParent(); object != nullptr; object = object->GetParent()) {
        if (auto* rect = Of(*object)) {
            return rect;
        }
    }
    return nullptr;
}

Rect InterfaceRect::GetParentRect() const {
    const InterfaceRect* parent = GetParentInterfaceRect();
    return parent ? parent->GetRect() : Rect{};
}

// Recursive: the parent's size comes from its own GetRect, up to the topmost rectangle, so the
// cost grows with depth. Walks that go top-down use PlaceIn instead.
Rect InterfaceRect::GetRect() const {
    return Synced().LocalRect(GetParentRect().Size());
}

void InterfaceRect::ApplyPlacement() const {
    PlaceIn(GetParentRect());
}

Rect InterfaceRect::PlaceIn(const Rect& parentRect) const {
    SceneObject& object = GetSceneObject();
    // Must precede the position computed below, or a direct move of the object would be
    // overwritten instead of kept.
    const RectGeometry& current = Synced();
    const Vector2 position = current.PivotInParent(parentRect);
    // The position can differ from the written one because the geometry or the parent's rectangle
    // changed. Updating writtenPosition along with the object keeps Synced from mistaking this
    // write for a direct move. The object's z is preserved.
    if (!placed || position != writtenPosition) {
        object.SetLocalPosition({position.x, position.y, object.GetLocalPosition().z});
        writtenPosition = position;
        placed = true;
    }
    return current.LocalRect(parentRect.Size());
}

Affine2 InterfaceRect::LocalToWorld() const {
    ApplyPlacement();
    Affine2 world = PlacementOf(GetSceneObject());
    for (SceneObject* object = GetSceneObject().GetParent(); object != nullptr; object = object->GetParent()) {
        if (auto* rect = Of(*object)) {
            // Each ancestor's position is refreshed before its map is read, since a resized parent
            // may have left it out of date.
            rect->ApplyPlacement();
        }
        // The ancestor goes on the left, so a point passes through the child's map first and the
        // outermost map last.
        world = PlacementOf(*object) * world;
    }
    return world;
}

Vector2 InterfaceRect::GetWorldPosition() const {
    return LocalToWorld().Apply({0.0f, 0.0f});
}

std::array<Vector2, 4> InterfaceRect::GetWorldCorners() const {
    const Affine2 world = LocalToWorld();
    const Rect rect = GetRect();
    return {world.Apply(rect.Min()), world.Apply({rect.x, rect.YMax()}), world.Apply(rect.Max()),
            world.Apply({rect.XMax(), rect.y})};
}

bool InterfaceRect::ContainsWorldPoint(Vector2 worldPoint) const {
    const Affine2 world = LocalToWorld();
    // A map squashed flat, as by a scale of 0, has no inverse, and such a rectangle contains no
    // point.
    if (!world.IsInvertible()) {
        return false;
    }
    return GetRect().Contains(world.Inverse().Apply(worldPoint));
}

// Each corner goes to world space and then into the space rectangle, so rotation and scale of
// either side are included in the axis-aligned result.
Rect InterfaceRect::CalculateRelativeBounds(const InterfaceRect& space, const InterfaceRect& target) {
    const Affine2 toSpace = space.WorldToLocal();
    bool any = false;
    Vector2 min;
    Vector2 max;
    auto include = [&](const InterfaceRect& rect) {
        for (const Vector2 corner : rect.GetWorldCorners()) {
            const Vector2 local = toSpace.Apply(corner);
            // The first corner seeds both extremes; starting from default vectors could wrongly
            // pull the origin into the bounds.
            if (!any) {
                min = max = local;
                any = true;
            }
            min = {std::min(min.x, local.x), std::min(min.y, local.y)};
            max = {std::max(max.x, local.x), std::max(max.y, local.y)};
        }
    };
    target.GetSceneObject().Visit(
        [&](SceneObject& object) {
            if (auto* rect = Of(object)) {
                include(*rect);
            }
            return true;
        },
        false);
    // When the visit meets no rectangle, the target's own still gives a usable result.
    if (!any) {
        include(target);
    }
    return Rect::FromMinMax(min, max);
}

} // namespace Engine
