/*
 * Holds an on/off state and mirrors it in a check graphic and a sliding knob. Clicks go through
 * SetIsOn, which raises the event only on a change, while both setters share the quiet path that
 * stores the state and redraws.
 */
#include "engine/ui/Toggle.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/ui/InterfaceRect.hpp"

#include <cmath>

namespace Engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
    // Raised last, so listeners already find the new state and visuals in place.
    onValueChanged->Raise(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn = value;
    RefreshCheck();
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
    checkGraphic = Ref<Graphic>(graphic);
    RefreshCheck();
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    RefreshCheck();
}

void Toggle::SetKnob(InterfaceRect* rect) {
    knob = Ref<InterfaceRect>(rect);
    RefreshCheck();
}

void Toggle::RefreshCheck() {
    if (Graphic* graphic = checkGraphic.Get()) {
        graphic->SetEnabled(isOn);
    }
    if (InterfaceRect* rect = knob.Get()) {
        const float end = isOn ? 1.0f : 0.0f;
        // Anchors and pivot share the same x, so the knob's own edge is measured from the matching
        // end of the track.
        rect->SetAnchors({end, rect->GetAnchorMin().y}, {end, rect->GetAnchorMax().y});
        rect->SetPivot({end, rect->GetPivot().y});
        // The knob keeps its inset from whichever end it sits at.
        const Vector2 position = rect->GetAnchoredPosition();
        // Taking the absolute value first makes repeated refreshes harmless: an inset of 4 is 4
        // while off and -4 while on, however often this runs.
        rect->SetAnchoredPosition({isOn ? -std::abs(position.x) : std::abs(position.x), position.y});
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    // A control that is disabled or blocked by a canvas group ignores the click; other mouse
    // buttons do nothing.
    if (data.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(checkGraphic);
    map.Remap(knob);
}

} // namespace Engine
