#pragma once

// A headless scene with one reference canvas and the interface system, for the game's interface
// components: rectangles by name, frames by count or seconds, taps by object.

#include "engine/log/LogCapture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/InterfaceSystem.hpp"

#include <string>

namespace Quelt::Testing {

class UiTestScene {
public:
    explicit UiTestScene(Engine::HeadlessDriver& driver)
        : driver(driver), interface(driver.GetRuntime()), canvas(driver.GetScene().CreateObject("Canvas")) {
        canvas.AddComponent<Engine::Canvas>();
    }

    // A rectangle of the size, centred in its parent (the canvas by default).
    Engine::InterfaceRect& Rect(const std::string& name, Engine::SceneObject* parent = nullptr,
                                Engine::Vector2 size = {540, 960}) {
        Engine::SceneObject& object = driver.GetScene().CreateObject(name, parent != nullptr ? parent : &canvas);
        auto& rect = object.AddComponent<Engine::InterfaceRect>();
        rect.SetSizeDelta(size);
        return rect;
    }
    Engine::SceneObject& Object(const std::string& name, Engine::SceneObject* parent = nullptr,
                                Engine::Vector2 size = {540, 960}) {
        return Rect(name, parent, size).GetSceneObject();
    }

    void Frames(int count) { driver.RunFrames(count); }
    // Runs frames for the seconds, plus one to pass any boundary.
    void Seconds(double seconds) {
        driver.RunSeconds(seconds);
        driver.RunFrame();
    }
    bool Tap(const Engine::SceneObject& object) { return interface.TapObject(object); }

    Engine::HeadlessDriver& driver;
    Engine::InterfaceSystem interface;
    Engine::SceneObject& canvas;
};

} // namespace Quelt::Testing
