#include "engine/ui/Toggle.hpp"

#include "engine/scene/CloneMap.hpp"

namespace Engine {

void Toggle::SetIsOn(bool value) {
    if (value == isOn) {
        return;
    }
    SetIsOnWithoutNotify(value);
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

void Toggle::RefreshCheck() {
    if (Graphic* graphic = checkGraphic.Get()) {
        graphic->SetEnabled(isOn);
    }
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button == PointerButton::Left && IsActiveAndEnabled() && IsInteractable()) {
        SetIsOn(!isOn);
    }
}

void Toggle::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(checkGraphic);
}

} // namespace Engine
