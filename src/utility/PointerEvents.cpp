/*
 * Records pointer state and passes each notification on to subscribers. Down and up drive the
 * pressed flag, enter and exit the inside flag, and neither pair touches the other's flag.
 */
#include "utility/PointerEvents.hpp"

namespace Quelt {

void PointerEvents::OnPointerClick(Engine::PointerEventData& data) {
    onClick->Raise(data);
}

void PointerEvents::OnPointerDown(Engine::PointerEventData& data) {
    *pointerDown = true;
    onDown->Raise(data);
    // The button is read after the onDown handlers have run, and they receive data by mutable
    // reference.
    if (data.button == Engine::PointerButton::Left) {
        onLeftDown->Raise();
    }
}

void PointerEvents::OnPointerUp(Engine::PointerEventData& data) {
    *pointerDown = false;
    onUp->Raise(data);
    if (data.button == Engine::PointerButton::Left) {
        onLeftUp->Raise();
    }
}

void PointerEvents::OnPointerEnter(Engine::PointerEventData& data) {
    *pointerInside = true;
    onEnter->Raise(data);
}

void PointerEvents::OnPointerExit(Engine::PointerEventData& data) {
    *pointerInside = false;
    onExit->Raise(data);
}

void PointerEvents::OnPointerMove(Engine::PointerEventData& data) {
    onMove->Raise(data);
}

} // namespace Quelt
