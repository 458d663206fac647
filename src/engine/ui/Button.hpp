#pragma once

#include "engine/events/Event.hpp"
#include "engine/ui/Selectable.hpp"

namespace Engine {

// A control that raises OnClick when tapped while interactable. Listeners run in the order they were added;
// one added or removed while the listeners run takes effect from the next click. Remove a listener by the
// id AddListener gave.
class Button : public Selectable, public IPointerClickHandler {
public:
    Event<>& OnClick() { return *onClick; }
    SubscriptionId AddListener(std::function<void()> listener) { return onClick->Subscribe(std::move(listener)); }
    void RemoveListener(SubscriptionId id) { onClick->Unsubscribe(id); }
    void RemoveAllListeners() { onClick->Clear(); }

    // What a tap does: raises OnClick when interactable, else nothing (the tap is still taken).
    void Press();

    void OnPointerClick(PointerEventData& data) override;

private:
    RuntimeField<Event<>> onClick;
};

} // namespace Engine
