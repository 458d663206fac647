#pragma once

#include "engine/events/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

// An on/off control. A tap flips it and raises OnValueChanged with the new value; SetIsOnWithoutNotify
// changes the value quietly. The check graphic shows while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool GetIsOn() const { return isOn; }
    // Raises OnValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    Event<bool>& OnValueChanged() { return *onValueChanged; }

    Graphic* GetCheckGraphic() const { return checkGraphic.Get(); }
    void SetCheckGraphic(Graphic* graphic);

    void OnPointerClick(PointerEventData& data) override;
    void RemapReferences(const CloneMap& map) override;

protected:
    void OnCreate() override;

private:
    void RefreshCheck();

    bool isOn = false;
    Ref<Graphic> checkGraphic;
    RuntimeField<Event<bool>> onValueChanged;
};

} // namespace Engine
