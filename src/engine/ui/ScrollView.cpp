/*
 * Scrolls by rewriting the content's anchored position, in answer to drags, the wheel and a step
 * after each frame. Each path measures view and content in the viewport's space with
 * ComputeBounds, then lets ScrollMotion correct the move. While a drag lasts, OnDrag places the
 * content and Step only measures its speed; once OnEndDrag clears the dragging flag, Step uses
 * that speed to glide or spring back. A press, a wheel turn or an effective jump to a normalised
 * position clears the speed.
 */
#include "engine/ui/ScrollView.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

float Axis(Vector2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}

// The content's own rectangle (its children aside) in the viewport's space.
Rect ContentRectIn(const InterfaceRect& view, const InterfaceRect& content) {
    const Affine2 toView = view.WorldToLocal();
    const auto corners = content.GetWorldCorners();
    // Starting from a real corner, not from zero, keeps the origin out of the box. Rotated content
    // yields the upright box that encloses it.
    Vector2 min = toView.Apply(corners[0]);
    Vector2 max = min;
    for (const Vector2 corner : corners) {
        const Vector2 p = toView.Apply(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    return Rect::FromMinMax(min, max);
}

} // namespace

InterfaceRect* ScrollView::GetViewport() const {
    if (InterfaceRect* rect = viewport.Get()) {
        return rect;
    }
    return InterfaceRect::Of(GetSceneObject());
}

bool ScrollView::ComputeBounds(Bounds& bounds) const {
    const InterfaceRect* view = GetViewport();
    const InterfaceRect* rect = content.Get();
    // A viewport scaled to zero has no inverse, so the content could not be expressed in its
    // space. Callers must not read bounds after a false result.
    if (view == nullptr || rect == nullptr || !view->LocalToWorld().IsInvertible()) {
        return false;
    }
    bounds.view = view->GetRect();
    bounds.content = ScrollMotion::ExpandedContentBounds(bounds.view, ContentRectIn(*view, *rect), rect->GetPivot());
    return true;
}

void ScrollView::SetContentPosition(Vector2 position) {
    InterfaceRect* rect = content.Get();
    if (rect == nullptr) {
        return;
    }
    Vector2 current = rect->GetAnchoredPosition();
    // A locked axis keeps its present value, so callers may pass a full two-axis position without
    // checking which axes scroll.
    if (!horizontal) {
        position.x = current.x;
    }
    if (!vertical) {
        position.y = current.y;
    }
    if (position != current) {
        rect->SetAnchoredPosition(position);
    }
}

// Stops a glide as soon as the content is pressed, before any drag begins. Content out of bounds
// still springs back, because Step also acts on the offset alone.
void ScrollView::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) {
        *velocity = {};
    }
}

void ScrollView::OnBeginDrag(PointerEventData& data) {
    InterfaceRect* rect = content.Get();
    if (data.button != PointerButton::Left || rect == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    *dragging = true;
    // From the press, so the content stays under the finger over the threshold too.
    *pointerStart = data.pressPosition;
    *contentStart = rect->GetAnchoredPosition();
}

void ScrollView::OnDrag(PointerEventData& data) {
    InterfaceRect* rect = content.Get();
    if (!*dragging || rect == nullptr || !IsActiveAndEnabled()) {
        return;
    }
    // Pointer movement in the content's parent space (which may be scaled).
    const InterfaceRect* parent = rect->GetParentInterfaceRect();
    // Total movement since the press, not since the last event. Adding it to the stored start
    // keeps the edge resistance from piling up from event to event.
    Vector2 moved = data.position - *pointerStart;
    if (parent != nullptr) {
        const Affine2 toParent = parent->WorldToLocal();
        // Under a parent scaled by 2, a pointer movement of 20 becomes 10 units for the content.
        moved = toParent.ApplyVector(moved);
    }
    Vector2 position = *contentStart + moved;
    Bounds bounds;
    if (ComputeBounds(bounds)) {
        // The bounds were measured with the content where it is now, so the delta is the wanted
        // position minus the current one, not the whole drag.
        const Vector2 offset = ScrollMotion::OverstretchOffset(bounds.view, bounds.content, horizontal, vertical,
                                                               position - rect->GetAnchoredPosition(), motion.movement);
        // This puts the content exactly at the edge, where clamped movement leaves it.
        position += offset;
        if (motion.movement == ScrollMovement::Elastic) {
            for (int axis = 0; axis < 2; ++axis) {
                const float over = Axis(offset, axis);
                if (over != 0.0f) {
                    const float viewSize = axis == 0 ? bounds.view.width : bounds.view.height;
                    // Lets part of the overshoot back out. Dragged 50 past the left edge of a view
                    // 100 wide, the offset is -50 and RubberDelta about -21.6, so the content ends
                    // up 21.6 past the edge.
                    SetAxis(position, axis, Axis(position, axis) - ScrollMotion::RubberDelta(over, viewSize));
                }
            }
        }
    }
    SetContentPosition(position);
}

// The velocity stays as Step last measured it, and the glide starts from there.
void ScrollView::OnEndDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left) {
        *dragging = false;
    }
}

void ScrollView::OnScroll(PointerEventData& data) {
    InterfaceRect* rect = content.Get();
    if (rect == nullptr || !IsActiveAndEnabled() || *dragging) {
        return;
    }
    Vector2 wheel = data.scrollDelta;
    if (horizontal && !vertical && std::abs(wheel.y) > std::abs(wheel.x)) {
        // The sign is flipped here and again in move below, so on a horizontal list a wheel y of 3
        // moves the content 3 to the right.
        wheel = {-wheel.y, 0.0f};
    } else if (vertical && !horizontal && std::abs(wheel.x) > std::abs(wheel.y)) {
        wheel = {0.0f, -wheel.x};
    }
    // Content moves against the wheel: turning it away brings what lies above into view.
    const Vector2 move{-wheel.x, -wheel.y};
    Vector2 position = rect->GetAnchoredPosition() + move;
    Bounds bounds;
    // Elastic content is held at the edge as well, so the wheel never stretches it.
    if (ComputeBounds(bounds) && motion.movement != ScrollMovement::Unrestricted) {
        position += ScrollMotion::OverstretchOffset(bounds.view, bounds.content, horizontal, vertical, move,
                                                    ScrollMovement::Clamped);
    }
    *velocity = {};
    SetContentPosition(position);
}

void ScrollView::OnAfterFrame() {
    Step(Time::UnscaledDeltaTime());
}

void ScrollView::OnDisable() {
    *dragging = false;
    *velocity = {};
    *hasPrevious = false;
}

void ScrollView::Step(float deltaTime) {
    InterfaceRect* rect = content.Get();
    // The measured speed below divides by deltaTime, so a zero step must not get that far.
    if (rect == nullptr || deltaTime <= 0.0f) {
        return;
    }
    Bounds bounds;
    if (!ComputeBounds(bounds)) {
        return;
    }
    // With no delta this is how far the content is out of bounds already.
    const Vector2 offset =
        ScrollMotion::OverstretchOffset(bounds.view, bounds.content, horizontal, vertical, {}, motion.movement);
    Vector2 position = rect->GetAnchoredPosition();
    if (!*dragging && (offset != Vector2{} || *velocity != Vector2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            const bool enabled = axis == 0 ? horizontal : vertical;
            float p = Axis(position, axis);
            // A locked axis has no offset either, so with zero speed Release leaves it at rest.
            float v = enabled ? Axis(*velocity, axis) : 0.0f;
            ScrollMotion::Release(p, v, Axis(offset, axis), deltaTime, motion);
            SetAxis(position, axis, p);
            SetAxis(*velocity, axis, v);
        }
        if (motion.movement == ScrollMovement::Clamped) {
            // The glide may have crossed an edge in this very step. The bounds predate it, so the
            // whole move is passed as the delta. Elastic content is left outside and springs back
            // from the next step on.
            position += ScrollMotion::OverstretchOffset(bounds.view, bounds.content, horizontal, vertical,
                                                        position - rect->GetAnchoredPosition(), motion.movement);
        }
        SetContentPosition(position);
    }
    // Read back instead of reusing position, which may differ on a locked axis.
    const Vector2 now = rect->GetAnchoredPosition();
    if (*dragging && motion.inertia && *hasPrevious) {
        // Blending smooths out jerky pointer input. With steps of 0.02 the weight is 0.2, so a
        // steady drag at 500 reads 100, 180, 244 and so on; steps of 0.1 or more take the measured
        // speed outright. Holding the pointer still lets the speed fade, so letting go after a
        // pause barely glides.
        const Vector2 measured = (now - *previousPosition) / deltaTime;
        *velocity = Vector2::Lerp(*velocity, measured, std::min(1.0f, deltaTime * 10.0f));
    }
    *previousPosition = now;
    *hasPrevious = true;
}

float ScrollView::GetNormalized(int axis) const {
    Bounds bounds;
    if (!ComputeBounds(bounds)) {
        return 0.0f;
    }
    return axis == 0 ? ScrollMotion::NormalizedPosition(bounds.view.x, bounds.view.width, bounds.content.x,
                                                        bounds.content.width)
                     : ScrollMotion::NormalizedPosition(bounds.view.y, bounds.view.height, bounds.content.y,
                                                        bounds.content.height);
}

void ScrollView::SetNormalized(int axis, float value) {
    InterfaceRect* rect = content.Get();
    Bounds bounds;
    if (rect == nullptr || !ComputeBounds(bounds)) {
        return;
    }
    const float move = axis == 0 ? ScrollMotion::MoveForNormalizedPosition(value, bounds.view.x, bounds.view.width,
                                                                           bounds.content.x, bounds.content.width)
                                 : ScrollMotion::MoveForNormalizedPosition(value, bounds.view.y, bounds.view.height,
                                                                           bounds.content.y, bounds.content.height);
    // Returns before the velocity is cleared, so asking for the position already held does not
    // stop a glide.
    if (std::abs(move) <= 0.01f) {
        return;
    }
    // The move is in viewport units; the content's parent is normally the viewport itself.
    Vector2 position = rect->GetAnchoredPosition();
    SetAxis(position, axis, Axis(position, axis) + move);
    // Written directly, not through SetContentPosition, so a locked axis can still be positioned
    // from code.
    rect->SetAnchoredPosition(position);
    *velocity = {};
}

float ScrollView::GetHorizontalNormalizedPosition() const {
    return GetNormalized(0);
}
void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(0, value);
}
float ScrollView::GetVerticalNormalizedPosition() const {
    return GetNormalized(1);
}
void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetNormalized(1, value);
}

// A Ref added to this class needs its own line here, or the map is not applied to it.
void ScrollView::RemapReferences(const CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(content);
    map.Remap(viewport);
}

} // namespace Engine
