/*
 * Tints a target graphic to match the pointer and interactable state. The handlers record a change
 * in the shared flags and then call RefreshLook, which works the tint out afresh from all of them.
 * It also runs every frame, because the enclosing canvas groups can change what is interactable
 * without calling anything here.
 */
#include "engine/ui/Selectable.hpp"

#include "engine/scene/CloneMap.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    RefreshLook();
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::EffectAt(GetSceneObject()).interactable;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic = Ref<Graphic>(graphic);
    RefreshLook();
}

void Selectable::OnCreate() {
    // A graphic assigned beforehand is kept; the object's own one is only the default.
    if (!targetGraphic) {
        targetGraphic = Ref<Graphic>(GetSceneObject().GetComponent<Graphic>());
    }
    RefreshLook();
}

void Selectable::OnFrame() {
    RefreshLook();
}

// Clears both flags so that the control does not come back looking pressed or hovered.
void Selectable::OnDisable() {
    *pointerDown = false;
    *pointerInside = false;
    RefreshLook();
}

void Selectable::RefreshLook() {
    Graphic* graphic = targetGraphic.Get();
    if (graphic == nullptr) {
        return;
    }
    const bool usable = IsInteractable();
    const bool pressedNow = usable && IsPressed();
    Color tint = looks.normal;
    // The order sets the priority: disabled beats pressed, and pressed beats highlighted.
    if (!usable) {
        tint = looks.disabled;
    } else if (pressedNow) {
        tint = looks.pressed;
    } else if (*pointerInside) {
        tint = looks.highlighted;
    }
    graphic->SetStateTint(tint);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) {
        return;
    }
    *pointerDown = true;
    RefreshLook();
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) {
        return;
    }
    *pointerDown = false;
    RefreshLook();
}

// Recorded even while not interactable, so the highlight shows as soon as the control becomes
// usable under a resting pointer.
void Selectable::OnPointerEnter(PointerEventData&) {
    *pointerInside = true;
    RefreshLook();
}

void Selectable::OnPointerExit(PointerEventData&) {
    *pointerInside = false;
    RefreshLook();
}

void Selectable::RemapReferences(const CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(targetGraphic);
}

} // namespace Engine
