#pragma once

#include "engine/events/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

class InterfaceRect;

// An on/off control. A tap flips it and raises OnValueChanged with the new value; SetIsOnWithoutNotify
// changes the value quietly. The check graphic shows while it is on; a knob, if any, slides to its end.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool GetIsOn() const { return isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Event<bool>& OnValueChanged() { return *onValueChanged; }

    Graphic* GetCheckGraphic() const { return checkGraphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);
    // A switch's knob: pinned to the left end of its track while off and to the right end while on, its
    // anchored x the inset from that end.
    InterfaceRect* GetKnob() const { return knob.Get(); }
    void SetKnob(InterfaceRect* rect);

    void OnPointerClick(PointerEventData& data) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    void RefreshCheck();

    bool isOn = false;
    Ref<Graphic> checkGraphic;
    Ref<InterfaceRect> knob;
    RuntimeField<Event<bool>> onValueChanged;
};

} // namespace Engine
