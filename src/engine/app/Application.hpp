#pragma once

#include "engine/app/ApplicationOptions.hpp"
#include "engine/events/Event.hpp"
#include "engine/platform/IDisplay.hpp"
#include "engine/platform/PlatformEvents.hpp"
#include "engine/render/Image.hpp"
#include "engine/time/FramePacer.hpp"
#include "engine/time/ManualClock.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace Engine {

class IHapticsBackend;
class InterfaceSystem;
class ManualAudioOutput;
class PreferenceStore;
class Runtime;
class Scene;

// The running program: ties the platform together around one runtime. It owns the clocks, the display (a
// window or the headless canvas), the interface system, the sound output, the haptics back-end and the
// preference store of the profile folder; it loads the scene from the caller's builder, which is handed the
// application so that the scene's components can be given what they need without globals.
//
// Each frame: window events (pointer and keys to the interface, application notifications to the scene's
// components), the runtime's frame, then drawing. The quit notification reaches the components once, before
// anything is torn down, so a saving hook can still save into the preference store.
class Application {
public:
    using SceneBuilder = std::function<void(Scene&, Application&)>;

    // Throws std::runtime_error when the window cannot be made.
    explicit Application(ApplicationOptions options = {});
    // Delivers the quit notification if that has not happened yet, then tears down: the scene first, the
    // preference store (which writes what is unwritten) after it.
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Builds the scene; a scene reload builds it again with the same builder.
    void LoadScene(SceneBuilder builder);

    // Plays at the target frame rate until the window is closed or a quit is requested, or, when seconds are
    // given, until that much time has passed on the frame clock; headless, frames follow one another without
    // waiting and the simulated clock moves one frame interval before each, and an interrupt or termination
    // signal ends the run as a quit (in a window SDL makes them its quit event). Returns the frames run.
    std::int64_t Run(std::optional<double> seconds = std::nullopt);
    // One frame: events, the runtime's frame, drawing. False (and nothing run) once a quit has come.
    bool RunFrame();

    // Ends Run after the current frame, as closing the window does.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    // Sends the quit notification to the scene's components; only the first call does anything.
    void DeliverQuit();
    bool IsQuitDelivered() const { return quitDelivered; }

    // Draws the last frame's interface again and reads it back (slow: for screenshots and tests).
    Image CaptureFrame();
    // The same, written as a PNG; false (and logged) when the file cannot be written.
    bool SaveFrame(const std::filesystem::path& path);

    Runtime& GetRuntime() { return *runtime; }
    Scene& GetScene();
    InterfaceSystem& GetInterface() { return *interface; }
    PreferenceStore& GetPreferences() { return *preferences; }
    IDisplay& GetDisplay() { return *display; }
    PlatformEvents& GetEvents() { return events; }
    const ApplicationOptions& GetOptions() const { return options; }
    bool IsHeadless() const { return options.display == DisplayMode::Headless; }
    // The simulated clock of a headless run (null in a window): tests move it themselves before RunFrame.
    ManualClock* GetSimulatedClock() const { return simulatedClock.get(); }
    // The step of the simulated clock: the target frame interval, or 1/60 s when the rate is unlimited.
    double SimulatedFrameSeconds() const;

private:
    void OpenAudio();
    void CloseAudio();
    void OnApplicationNotification(AppNotification notification);
    void Draw();
    void AdvanceSimulation();
    void WaitForNextFrame();

    ApplicationOptions options;
    // Declared first, destroyed last: the scene's components may write preferences until they go.
    std::unique_ptr<PreferenceStore> preferences;
    PlatformEvents events;
    std::unique_ptr<IDisplay> display;
    std::shared_ptr<ManualClock> simulatedClock;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<InterfaceSystem> interface;
    SubscriptionId notificationSubscription = 0;
    FramePacer pacer;
    ManualAudioOutput* manualAudio = nullptr;
    bool audioOpened = false;
    double audioStartTime = 0.0;
    std::int64_t audioFramesMixed = 0;
    std::unique_ptr<IHapticsBackend> previousHaptics;
    bool hapticsReplaced = false;
    Vector2 previousScreenSize;
    bool quitRequested = false;
    bool quitDelivered = false;
};

} // namespace Engine
