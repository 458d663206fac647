/*
 * Keeps a slider's number within its range and draws it by moving anchors. Setters and pointer
 * input end in Set, which clamps the number, stores it, redraws and then raises the change event
 * if asked to. The pointer path runs the other way round from the drawing: a screen position
 * becomes a fraction of the track's width, and that fraction becomes a value.
 */
#include "engine/ui/Slider.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

void Slider::SetRange(float min, float max) {
    minValue = min;
    // A maximum below the minimum collapses the range: SetRange(5, 2) gives 5 to 5.
    maxValue = std::max(min, max);
    // Passing the old value through Set again pulls it into the new range and redraws. With value
    // 5, going from 0..10 to 0..20 raises no event, yet the handle moves from 0.5 to 0.25.
    Set(value, true);
}

void Slider::SetWholeNumbers(bool valueIn) {
    wholeNumbers = valueIn;
    Set(value, true);
}

float Slider::Clamped(float input) const {
    // A NaN would pass through std::clamp and then compare unequal to everything, so it is
    // replaced first. Either infinity also lands on the minimum.
    if (!std::isfinite(input)) {
        input = minValue;
    }
    float result = std::clamp(input, minValue, maxValue);
    if (wholeNumbers) {
        // Halves round away from zero, so 2.5 becomes 3.
        result = std::round(result);
    }
    return result;
}

void Slider::Set(float newValue, bool notify) {
    const float next = Clamped(newValue);
    const bool changed = next != value;
    value = next;
    // Redraws even when the value is the same, because the range may have changed. The value and
    // visuals are both up to date before listeners run.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged->Raise(value);
    }
}

void Slider::SetValue(float newValue) {
    Set(newValue, true);
}
void Slider::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

float Slider::GetNormalizedValue() const {
    if (maxValue <= minValue) {
        return 0.0f;
    }
    return (value - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float normalized) {
    // In a range of 10 to 20, 0.25 gives 12.5, which becomes 13 with whole numbers.
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::SetFillRect(InterfaceRect* rect) {
    fillRect = Ref<InterfaceRect>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(InterfaceRect* rect) {
    handleRect = Ref<InterfaceRect>(rect);
    UpdateVisuals();
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    UpdateVisuals();
}

// Writes only the x anchors and puts each y back as it was, so the vertical layout is left to
// whoever set it up.
void Slider::UpdateVisuals() {
    const float t = GetNormalizedValue();
    if (InterfaceRect* fill = fillRect.Get()) {
        fill->SetAnchorMin({0.0f, fill->GetAnchorMin().y});
        fill->SetAnchorMax({t, fill->GetAnchorMax().y});
    }
    if (InterfaceRect* handle = handleRect.Get()) {
        handle->SetAnchorMin({t, handle->GetAnchorMin().y});
        handle->SetAnchorMax({t, handle->GetAnchorMax().y});
    }
}

void Slider::SetFromPointer(Vector2 position) {
    // The track is the handle's parent when there is a handle, else the slider itself.
    const InterfaceRect* track = nullptr;
    if (const InterfaceRect* handle = handleRect.Get()) {
        track = handle->GetParentInterfaceRect();
    }
    if (track == nullptr) {
        track = InterfaceRect::Of(GetSceneObject());
    }
    if (track == nullptr) {
        return;
    }
    const Affine2 world = track->LocalToWorld();
    // A track scaled to zero has no inverse, so the pointer cannot be mapped onto it and the value
    // stays.
    if (!world.IsInvertible()) {
        return;
    }
    const Rect rect = track->GetRect();
    if (rect.width <= 0.0f) {
        return;
    }
    const Vector2 local = world.Inverse().Apply(position);
    // The rectangle's left edge need not be 0: with x -50 and width 200, a local x of 0 gives
    // 0.25. Positions beyond the ends are clamped by SetNormalizedValue.
    SetNormalizedValue((local.x - rect.x) / rect.width);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (data.button == PointerButton::Left && IsInteractable()) {
        SetFromPointer(data.position);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    // Lets a drag start without the usual travel, so the handle follows small movements too.
    data.useDragThreshold = false;
}
// Nothing to prepare, since OnDrag works from the absolute pointer position and not from a
// starting offset.
void Slider::OnBeginDrag(PointerEventData&) {}

void Slider::OnDrag(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsInteractable()) {
        SetFromPointer(data.position);
    }
}

void Slider::OnEndDrag(PointerEventData&) {}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(fillRect);
    map.Remap(handleRect);
}

} // namespace Engine
