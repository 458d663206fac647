#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/PointerHandlers.hpp"

#include <vector>

namespace Engine {
class Application;
class Scene;
} // namespace Engine

namespace TestScenes {

// Counts the clicks of the button on its object; each click plays the selection haptic, logs a line and
// shows the count in the caption below it.
class ClickCounter : public Engine::Component {
public:
    int clicks = 0;

protected:
    void OnCreate() override;
};

// Notes every drag notification and where the pointer was (interface space, y up).
class DragRecorder : public Engine::Component, public Engine::IDragHandler {
public:
    int begins = 0;
    int drags = 0;
    int ends = 0;
    std::vector<Engine::Vector2> positions;

    void OnBeginDrag(Engine::PointerEventData& data) override;
    void OnDrag(Engine::PointerEventData& data) override;
    void OnEndDrag(Engine::PointerEventData& data) override;
};

// A small interface on one reference canvas "Ui" (positions in canvas units, y down from the top):
// - "Background": the whole canvas in BackgroundColour, no ray target;
// - "Button": 200 x 80 at (40, 40) with a ClickCounter and a label "Caption" (text "Press me");
// - "Pad": 300 x 300 at (120, 400), a DragRecorder;
// - "Volume": a slider 400 x 20 at (70, 800) from 0 to 1, starting at 0.5;
// - "Cover": the whole canvas, inactive; switched on, it catches every ray.
// Beside it a root object "Services" without a rectangle.
class SampleInterface {
public:
    static constexpr Engine::Color BackgroundColour = Engine::Color::FromBytes(40, 120, 200);

    static void Build(Engine::Scene& scene, Engine::Application& application);
};

} // namespace TestScenes
