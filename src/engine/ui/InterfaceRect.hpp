#pragma once

#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Affine2.hpp"
#include "engine/ui/ComponentRoles.hpp"
#include "engine/ui/RectGeometry.hpp"

#include <array>

namespace Engine {

// The interface rectangle of a scene object: where it sits inside its parent's rectangle (anchors, offsets,
// pivot, anchored position, size delta) and its own size. Rotation about z and the scale are the object's
// local placement. Coordinates are canvas units, y up; the root canvas puts the origin at its lower-left.
//
// The object's local position is kept equal to where the rectangle's pivot lands in the parent, and a
// position set on the object directly (a world-position copy, a particle follow) moves the anchored position
// by the same amount, so both views of the placement agree.
class InterfaceRect : public Component {
public:
    Vector2 GetAnchorMin() const { return Synced().anchorMin; }
    Vector2 GetAnchorMax() const { return Synced().anchorMax; }
    void SetAnchorMin(Vector2 value);
    void SetAnchorMax(Vector2 value);
    void SetAnchorMinX(float value);
    void SetAnchorMinY(float value);
    void SetAnchorMaxX(float value);
    void SetAnchorMaxY(float value);
    // Both anchors at once (a stretched or a pinned rectangle).
    void SetAnchors(Vector2 min, Vector2 max);

    Vector2 GetOffsetMin() const { return Synced().OffsetMin(); }
    Vector2 GetOffsetMax() const { return Synced().OffsetMax(); }
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);

    Vector2 GetAnchoredPosition() const { return Synced().anchoredPosition; }
    void SetAnchoredPosition(Vector2 value);
    Vector2 GetSizeDelta() const { return Synced().sizeDelta; }
    void SetSizeDelta(Vector2 value);
    Vector2 GetPivot() const { return Synced().pivot; }
    void SetPivot(Vector2 value);
    // Sets the size along one axis by changing the size delta (the anchors stay).
    void SetSizeWithCurrentAnchors(int axis, float size);

    const RectGeometry& GetGeometry() const { return Synced(); }
    void SetGeometry(const RectGeometry& value);
    // The same when the caller knows the parent's rectangle already (the layout pass does).
    void SetGeometry(const RectGeometry& value, const Rect& parentRect);

    Vector3 GetLocalScale() const;
    void SetLocalScale(Vector3 value);
    float GetLocalRotation() const;
    void SetLocalRotation(float degrees);

    // The rectangle in its own space (origin at the pivot).
    Rect GetRect() const;
    Vector2 GetSize() const { return GetRect().Size(); }
    // The lower-left corner in its own space.
    Vector2 GetLocalMinCorner() const { return GetRect().Min(); }

    // From the rectangle's own space to the canvas (world) space, through every ancestor.
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    // The pivot in world space.
    Vector2 GetWorldPosition() const;
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::array<Vector2, 4> GetWorldCorners() const;
    // Whether a world point lies inside the rectangle.
    bool ContainsWorldPoint(Vector2 worldPoint) const;

    // The bounds of target's rectangle (corners of it and of every active descendant rectangle) in space's
    // own coordinates.
    static Rect CalculateRelativeBounds(const InterfaceRect& space, const InterfaceRect& target);

    // The rectangle of the nearest ancestor with one, in that ancestor's own space; none gives an empty
    // rectangle at the origin.
    Rect GetParentRect() const;
    InterfaceRect* GetParentInterfaceRect() const;

    // Recomputes the object's local position from the geometry and the parent's current size.
    void ApplyPlacement() const;
    // The same for a parent rectangle the caller already knows (tree walks go top-down); returns the
    // rectangle in its own space.
    Rect PlaceIn(const Rect& parentRect) const;
    // The interface roles of the object's components (kept until the component list changes).
    const std::vector<ComponentRole>& GetRoles() const { return roles->Of(GetSceneObject()); }
    // The rectangle of an object: its first component when it is one (as it normally is), else found.
    static InterfaceRect* Of(const SceneObject& object);

    // The local placement of any scene object (position, rotation about z, scale) as a 2D map.
    static Affine2 PlacementOf(const SceneObject& object);

private:
    const RectGeometry& Synced() const;
    void Changed();

    mutable RectGeometry geometry;
    // The local position this rectangle last wrote onto its object; a different value means the object was
    // moved directly.
    mutable Vector2 writtenPosition;
    mutable bool placed = false;
    mutable RuntimeField<ComponentRoles> roles;
};

} // namespace Engine
