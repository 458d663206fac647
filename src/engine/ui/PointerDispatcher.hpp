#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/platform/InputEvents.hpp"
#include "engine/ui/PointerEventData.hpp"

#include <vector>

namespace Engine {

class Scene;

// Sends the pointer's presses, releases, moves and drags to the interface. A ray hits the topmost raycast
// target under the pointer: canvases by sort order, later siblings before earlier ones, children before their
// parent; masks hide what lies outside them, and a canvas group that blocks no rays lets them through to what
// lies below. The element hit swallows the ray even when it is not interactable; each notification then goes
// to the nearest object from it upwards that takes it.
class PointerDispatcher {
public:
    // Pointer input in canvas units, y down (as the platform delivers it).
    void Handle(Scene& scene, const PointerInput& input);
    // The same with a position already in interface space (y up).
    void Press(Scene& scene, Vector2 position, PointerButton button = PointerButton::Left);
    void Move(Scene& scene, Vector2 position);
    void Release(Scene& scene, Vector2 position);
    // A wheel turn at a point of interface space; goes to the nearest scroll handler under the pointer.
    void Scroll(Scene& scene, Vector2 position, Vector2 delta);
    // The same in the platform's canvas units, y down.
    void Handle(Scene& scene, const WheelInput& input);

    // The topmost raycast target at a point of interface space, or null.
    static SceneObject* Raycast(Scene& scene, Vector2 position);

    // How far (canvas units) a press must move before it becomes a drag.
    float GetDragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float value) { dragThreshold = value; }
    bool IsPressed() const { return pressed; }
    const PointerEventData& GetEventData() const { return data; }

private:
    void UpdateHover(SceneObject* hit);

    PointerEventData data;
    std::vector<Ref<SceneObject>> hovered;
    float dragThreshold = 10.0f;
    bool pressed = false;
};

} // namespace Engine
