#pragma once

#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/time/ManualClock.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// Runs a scene without a window for tests: a runtime on a manual clock that moves by a fixed
// step before every frame. The driver's runtime is the current one while it lives.
class HeadlessDriver {
public:
    static constexpr double DefaultFrameSeconds = 1.0 / 60.0;

    // Builds the scene with the builder (none: an empty scene); no frame has run yet.
    explicit HeadlessDriver(Scene::Builder builder = {}, double frameSeconds = DefaultFrameSeconds);
    virtual ~HeadlessDriver();
    HeadlessDriver(const HeadlessDriver&) = delete;
    HeadlessDriver& operator=(const HeadlessDriver&) = delete;

    Runtime& GetRuntime() { return *runtime; }
    Scene& GetScene() { return runtime->GetScene(); }
    ManualClock& GetClock() { return *clock; }

    double GetFrameSeconds() const { return frameSeconds; }
    // Ignores steps that are not positive and finite.
    void SetFrameSeconds(double seconds);

    // Moves the clock one step on and runs a frame.
    void RunFrame();
    void RunFrames(int count);
    // Runs frames until at least the seconds have passed on the real clock.
    void RunSeconds(double seconds);
    // Runs frames until the condition holds or the frame limit is reached; true if it held.
    template <class Condition> bool RunUntil(Condition condition, int maximumFrames = 10000);
    std::int64_t GetFrameCount() const { return runtime->GetTime().FrameCount(); }

    // The object at a path of names from a root ("Root/Panel/Button"), inactive ones included.
    SceneObject* Find(std::string_view path) const;
    // As Find, but a missing object is an error that names the path.
    SceneObject& Get(std::string_view path) const;
    template <class T> T* FindComponent(std::string_view path) const;
    template <class T> T& GetComponent(std::string_view path) const;

private:
    std::shared_ptr<ManualClock> clock;
    std::unique_ptr<Runtime> runtime;
    double frameSeconds;
};

template <class Condition> bool HeadlessDriver::RunUntil(Condition condition, int maximumFrames) {
    for (int i = 0; i < maximumFrames; ++i) {
        if (condition()) {
            return true;
        }
        RunFrame();
    }
    return condition();
}

template <class T> T* HeadlessDriver::FindComponent(std::string_view path) const {
    SceneObject* object = Find(path);
    return object == nullptr ? nullptr : object->GetComponent<T>();
}

template <class T> T& HeadlessDriver::GetComponent(std::string_view path) const {
    T* component = Get(path).GetComponent<T>();
    if (component == nullptr) {
        throw std::runtime_error("No component of the asked type at " + std::string(path));
    }
    return *component;
}

} // namespace Engine
