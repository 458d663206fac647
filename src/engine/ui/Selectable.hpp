#pragma once

#include "engine/math/Color.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace Engine {

// The tints a control lays over its target graphic in each state.
struct SelectableLooks {
    Color normal = Color::White();
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.80f, 0.80f, 0.80f, 1.0f};
    Color disabled{0.75f, 0.75f, 0.75f, 0.55f};
};

// The base of buttons, toggles and sliders: an interactable flag (which the canvas groups above can switch
// off too) and the normal, highlighted, pressed and disabled looks of a target graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool GetInteractable() const { return interactable; }
    void SetInteractable(bool value);
    // Its own flag and those of the canvas groups above it.
    bool IsInteractable() const;

    Graphic* GetTargetGraphic() const { return targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    SelectableLooks& Looks() { return looks; }

    bool IsPressed() const { return *pointerDown && *pointerInside; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

    void RemapReferences(const CloneMap& map) override;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    // Sets the target graphic's tint for the current state.
    void RefreshLook();

private:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    SelectableLooks looks;
    RuntimeField<bool> pointerDown;
    RuntimeField<bool> pointerInside;
};

} // namespace Engine
