#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"

namespace Engine {

// A touch counts as the left (primary) button.
enum class PointerButton { Left, Right, Middle };

// The state of the one pointer, handed to every pointer handler. Positions are canvas units, origin at the
// canvas's lower-left, y up (the space interface rectangles live in).
struct PointerEventData {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    PointerButton button = PointerButton::Left;
    // The element under the pointer (the topmost raycast target), and the handlers of the current press.
    Ref<SceneObject> pointerCurrentRaycast;
    Ref<SceneObject> pointerEnter;
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    Ref<SceneObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    // A handler of the potential drag may switch this off to drag from the first move (a slider does).
    bool useDragThreshold = true;
    int clickCount = 0;
    // The last wheel turn, canvas units: positive y brings what lies above into view.
    Vector2 scrollDelta;
};

} // namespace Engine
