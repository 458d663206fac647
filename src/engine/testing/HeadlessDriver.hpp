#pragma once

#include "engine/app/Application.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Image.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriverOptions.hpp"
#include "engine/time/ManualClock.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

class InterfaceSystem;
class LogCapture;
class PreferenceStore;
class RecordingHapticsBackend;
class ScopedHapticsRecording;
class TemporaryFolder;

// Runs a scene without a window for tests, on a manual clock that moves by a fixed step before every frame.
// The driver's runtime is the current one while it lives.
//
// Two kinds: the bare driver holds only a runtime (scene-model tests); the driver made with options runs the
// headless application, as the program does with --headless: the interface system, the software canvas, a
// preference store in a temporary profile, recorded haptics and a captured log. Only that kind can click,
// drag, read the interface or take pictures; the bare kind reports such a call as a std::logic_error.
class HeadlessDriver {
public:
    static constexpr double DefaultFrameSeconds = HeadlessDriverOptions::DefaultFrameSeconds;

    // A bare runtime with the scene built by the builder (none: an empty scene); no frame has run yet.
    explicit HeadlessDriver(Scene::Builder builder = {}, double frameSeconds = DefaultFrameSeconds);
    // The headless application with the scene built by the builder; no frame has run yet.
    HeadlessDriver(const HeadlessDriverOptions& options, Application::SceneBuilder builder);
    // With the application: delivers the quit notification, then tears it down.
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

    // --- with the application only ---
    bool HasApplication() const { return application != nullptr; }
    Application& GetApplication() const;
    InterfaceSystem& GetInterface() const;
    PreferenceStore& GetPreferences() const;
    // What was played while the driver lives (options.recordHaptics).
    RecordingHapticsBackend& GetHaptics() const;
    // What was logged while the driver lives (options.captureLog).
    LogCapture& GetLog() const;

    // The centre of the object's rectangle in canvas units (origin top-left, y down, as pointer input comes),
    // after bringing the layout up to date. An object without a rectangle is an error naming the path.
    Vector2 CentreOf(std::string_view path) const;
    // Presses and releases at the centre of the object at once, between frames.
    void Tap(std::string_view path);
    // A real click at the centre of the object: a press in one frame, the release in the next, through the
    // same input path as the window's. True when the topmost target under the pointer was the object, one of
    // its children or one of its parents (a button holding a caption); false when something else covers it.
    bool Click(std::string_view path);
    void Click(Vector2 point);
    // Presses at one point (a frame), moves in equal steps over the frames (a frame each) and releases at
    // the other (a frame). Points in canvas units, y down.
    void Drag(Vector2 from, Vector2 to, int frames = 10);
    // The text of the label on the object, or, when it has none, of the first label below it.
    std::string GetLabelText(std::string_view path) const;

    // The interface of the last frame drawn on the software canvas.
    Image CaptureFrame() const;
    // The same written as a PNG; false when it could not be written.
    bool SaveFrame(const std::filesystem::path& path) const;
    // Whether every pixel has the same colour (nothing drawn, or everything covered by one fill).
    static bool IsBlank(const Image& image);

private:
    void QueuePointer(PointerPhase phase, Vector2 point);

    std::unique_ptr<LogCapture> log;
    std::unique_ptr<TemporaryFolder> profile;
    std::unique_ptr<ScopedHapticsRecording> haptics;
    std::unique_ptr<Application> application;
    std::shared_ptr<ManualClock> bareClock;
    std::unique_ptr<Runtime> bareRuntime;
    Runtime* runtime = nullptr;
    ManualClock* clock = nullptr;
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
