#pragma once

#include "engine/ui/PointerEventData.hpp"

namespace Engine {

// The pointer notifications a component can take. The dispatcher hands each to the nearest object, from the
// element under the pointer up through its ancestors, that has an enabled component taking it.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& data) = 0;

protected:
    ~IPointerDownHandler() = default;
};

// Goes to the object that took the press, wherever the pointer is when it is released.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(PointerEventData& data) = 0;

protected:
    ~IPointerUpHandler() = default;
};

// A press and a release on the same element, with no drag in between.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(PointerEventData& data) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(PointerEventData& data) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

class IPointerExitHandler {
public:
    virtual void OnPointerExit(PointerEventData& data) = 0;

protected:
    ~IPointerExitHandler() = default;
};

class IPointerMoveHandler {
public:
    virtual void OnPointerMove(PointerEventData& data) = 0;

protected:
    ~IPointerMoveHandler() = default;
};

// Told at the press that a drag may follow (a scroll view stops gliding).
class IInitializePotentialDragHandler {
public:
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;

protected:
    ~IInitializePotentialDragHandler() = default;
};

// Dragging: begins once the pointer has moved past the threshold, then every move, then the release.
class IDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData& data) = 0;
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData& data) = 0;

protected:
    ~IDragHandler() = default;
};

// A turn of the mouse wheel over the element (scroll views move their content by it).
class IScrollHandler {
public:
    virtual void OnScroll(PointerEventData& data) = 0;

protected:
    ~IScrollHandler() = default;
};

} // namespace Engine
