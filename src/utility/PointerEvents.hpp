#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/PointerHandlers.hpp"

namespace Quelt {

// Turns the pointer notifications of one interface element (it must be a raycast target) into callbacks
// that code subscribes to, and remembers whether the pointer is pressed on and hovering over it. The flags
// change before the callbacks run, so a handler already sees the new state.
class PointerEvents : public Engine::Component,
                      public Engine::IPointerClickHandler,
                      public Engine::IPointerDownHandler,
                      public Engine::IPointerUpHandler,
                      public Engine::IPointerEnterHandler,
                      public Engine::IPointerExitHandler,
                      public Engine::IPointerMoveHandler {
public:
    using PointerCallback = Engine::Event<Engine::PointerEventData&>;

    PointerCallback& OnClick() { return *onClick; }
    PointerCallback& OnUp() { return *onUp; }
    PointerCallback& OnDown() { return *onDown; }
    PointerCallback& OnEnter() { return *onEnter; }
    PointerCallback& OnExit() { return *onExit; }
    PointerCallback& OnMove() { return *onMove; }
    // As OnUp and OnDown, for the primary (left) button only; a touch is the primary button.
    Engine::Event<>& OnLeftUp() { return *onLeftUp; }
    Engine::Event<>& OnLeftDown() { return *onLeftDown; }

    bool PointerInside() const { return *pointerInside; }
    bool PointerDown() const { return *pointerDown; }

    void OnPointerClick(Engine::PointerEventData& data) override;
    void OnPointerDown(Engine::PointerEventData& data) override;
    void OnPointerUp(Engine::PointerEventData& data) override;
    void OnPointerEnter(Engine::PointerEventData& data) override;
    void OnPointerExit(Engine::PointerEventData& data) override;
    void OnPointerMove(Engine::PointerEventData& data) override;

private:
    Engine::RuntimeField<PointerCallback> onClick;
    Engine::RuntimeField<PointerCallback> onUp;
    Engine::RuntimeField<PointerCallback> onDown;
    Engine::RuntimeField<PointerCallback> onEnter;
    Engine::RuntimeField<PointerCallback> onExit;
    Engine::RuntimeField<PointerCallback> onMove;
    Engine::RuntimeField<Engine::Event<>> onLeftUp;
    Engine::RuntimeField<Engine::Event<>> onLeftDown;
    Engine::RuntimeField<bool> pointerInside;
    Engine::RuntimeField<bool> pointerDown;
};

} // namespace Quelt
