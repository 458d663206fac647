#pragma once

#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/PointerHandlers.hpp"
#include "engine/ui/ScrollMotion.hpp"

namespace Engine {

class InterfaceRect;

// A viewport onto a larger content rectangle that the player drags. Let go, the content glides on and slows
// down (inertia); dragged past an edge it resists and springs back (elastic). Drags that begin on a button
// inside are handed here once they pass the dispatcher's threshold. Runs on the real-time clock.
class ScrollView : public Component,
                   public IInitializePotentialDragHandler,
                   public IDragHandler,
                   public IScrollHandler {
public:
    InterfaceRect* GetContent() const { return content.Get(); }
    void SetContent(InterfaceRect* rect) { content = Ref<InterfaceRect>(rect); }
    // The viewport; its own rectangle when none is set.
    InterfaceRect* GetViewport() const;
    void SetViewport(InterfaceRect* rect) { viewport = Ref<InterfaceRect>(rect); }

    bool GetHorizontal() const { return horizontal; }
    void SetHorizontal(bool value) { horizontal = value; }
    bool GetVertical() const { return vertical; }
    void SetVertical(bool value) { vertical = value; }
    ScrollMotionSettings& Motion() { return motion; }

    Vector2 GetVelocity() const { return *velocity; }
    void SetVelocity(Vector2 value) { *velocity = value; }
    void StopMovement() { *velocity = {}; }
    bool IsDragging() const { return *dragging; }

    // 0 at the left (bottom) end, 1 at the right (top) end.
    float GetHorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float GetVerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    // The wheel moves the content without overshooting its edges; a list that scrolls one way only takes
    // either wheel axis.
    void OnScroll(PointerEventData& data) override;
    void RemapReferences(const CloneMap& map) override;

    // One frame of gliding and springing back; called after every frame with the real-time step.
    void Step(float deltaTime);

protected:
    void OnAfterFrame() override;
    void OnDisable() override;

private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    bool ComputeBounds(Bounds& bounds) const;
    float GetNormalized(int axis) const;
    void SetNormalized(int axis, float value);
    void SetContentPosition(Vector2 position);

    Ref<InterfaceRect> content;
    Ref<InterfaceRect> viewport;
    bool horizontal = true;
    bool vertical = true;
    ScrollMotionSettings motion;
    RuntimeField<Vector2> velocity;
    RuntimeField<bool> dragging;
    RuntimeField<Vector2> pointerStart;
    RuntimeField<Vector2> contentStart;
    RuntimeField<Vector2> previousPosition;
    RuntimeField<bool> hasPrevious;
};

} // namespace Engine
