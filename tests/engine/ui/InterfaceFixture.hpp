#pragma once

#include "engine/scene/Runtime.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace UiTest {

// A runtime on a manual clock with one reference canvas and the interface system, for widget tests.
class InterfaceFixture : public ::testing::Test {
protected:
    InterfaceFixture()
        : clock(std::make_shared<Engine::ManualClock>()), runtime(clock), interface(runtime),
          canvasObject(runtime.GetScene().CreateObject("Canvas")) {
        canvasObject.AddComponent<Engine::Canvas>();
    }
    ~InterfaceFixture() override { Engine::OnScreenKeyboard::CloseAll(); }

    Engine::Scene& GetScene() { return runtime.GetScene(); }
    Engine::InterfaceRect& CanvasRect() { return *canvasObject.GetComponent<Engine::InterfaceRect>(); }

    // A child rectangle: pinned at a point of the parent (anchors = pivot = anchor), placed and sized.
    Engine::InterfaceRect& AddRect(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 anchor,
                                   Engine::Vector2 position, Engine::Vector2 size) {
        Engine::SceneObject& object = GetScene().CreateObject(name, parent ? parent : &canvasObject);
        auto& rect = object.AddComponent<Engine::InterfaceRect>();
        Engine::RectGeometry geometry;
        geometry.anchorMin = geometry.anchorMax = anchor;
        geometry.pivot = anchor;
        geometry.anchoredPosition = position;
        geometry.sizeDelta = size;
        rect.SetGeometry(geometry);
        return rect;
    }
    // A rectangle stretched over its whole parent.
    Engine::InterfaceRect& AddStretched(const std::string& name, Engine::SceneObject* parent) {
        auto& rect = AddRect(name, parent, {0, 0}, {0, 0}, {0, 0});
        rect.SetAnchorMax({1, 1});
        return rect;
    }

    void Frame(double seconds = 1.0 / 60.0) {
        clock->Advance(seconds);
        runtime.RunFrame();
    }
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            Frame(seconds);
        }
    }

    // Pointer input in interface space (y up), dispatched at once.
    void Press(Engine::Vector2 p) { interface.GetDispatcher().Press(GetScene(), p); }
    void MoveTo(Engine::Vector2 p) { interface.GetDispatcher().Move(GetScene(), p); }
    void Release(Engine::Vector2 p) { interface.GetDispatcher().Release(GetScene(), p); }
    void Tap(Engine::Vector2 p) {
        Press(p);
        Release(p);
    }

    std::shared_ptr<Engine::ManualClock> clock;
    Engine::Runtime runtime;
    Engine::InterfaceSystem interface;
    Engine::SceneObject& canvasObject;
};

} // namespace UiTest
