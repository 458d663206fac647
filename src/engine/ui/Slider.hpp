#pragma once

#include "engine/events/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class InterfaceRect;

// A value between a minimum and a maximum, set by pressing or dragging along the slider from left to right.
// The fill rectangle's right anchor and the handle's anchors follow the normalised value.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    float GetMinValue() const { return minValue; }
    float GetMaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    bool GetWholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);

    float GetValue() const { return value; }
    // Clamped to the range (and rounded with whole numbers); raises OnValueChanged when it changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // 0 at the minimum, 1 at the maximum (0 for an empty range).
    float GetNormalizedValue() const;
    void SetNormalizedValue(float normalized);
    Event<float>& OnValueChanged() { return *onValueChanged; }

    void SetFillRect(InterfaceRect* rect);
    void SetHandleRect(InterfaceRect* rect);

    void OnPointerDown(PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    float Clamped(float input) const;
    void Set(float newValue, bool notify);
    void UpdateVisuals();
    void SetFromPointer(Vector2 position);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    Ref<InterfaceRect> fillRect;
    Ref<InterfaceRect> handleRect;
    RuntimeField<Event<float>> onValueChanged;
};

} // namespace Engine
