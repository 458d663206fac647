/*
 * Steps a scene through frames under a test's control and feeds it pointer input. Both
 * constructors end with the same two pointers, runtime and clock, which the common methods use;
 * whether application is set decides how a frame runs. Calls that need the application go through
 * GetApplication, which throws on a bare driver. Pointer events are only queued, so Click and Drag
 * run a frame after each one to have it processed.
 */
#include "engine/testing/HeadlessDriver.hpp"

#include "engine/files/TemporaryFolder.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "engine/ui/PointerDispatcher.hpp"
#include "engine/ui/RichTextLabel.hpp"

#include <cmath>

namespace Engine {

namespace {

// The frame step is not passed on, because the driver moves the clock itself before each frame.
ApplicationOptions HeadlessApplication(const HeadlessDriverOptions& options, const std::filesystem::path& profile) {
    ApplicationOptions application;
    application.display = DisplayMode::Headless;
    application.headlessWidth = options.width;
    application.headlessHeight = options.height;
    application.profileFolder = profile;
    // The sound system and the haptics stay as the test set them up.
    application.audio = AudioMode::Keep;
    application.haptics = HapticsMode::Keep;
    // Frames are drawn only when a test asks for a picture.
    application.drawEveryFrame = false;
    return application;
}

// Interface space has y up from the canvas's lower edge; pointer input has y down from its upper edge.
Vector2 FlipY(Vector2 point) {
    // The flip is its own inverse, so it serves both directions: with a height of 100, 30 becomes
    // 70 and 70 becomes 30.
    return {point.x, Canvas::ReferenceSize.y - point.y};
}

bool IsAncestorOrSelf(const SceneObject* ancestor, const SceneObject& object) {
    for (const SceneObject* walk = &object; walk != nullptr; walk = walk->GetParent()) {
        if (walk == ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

// The clock is declared before the runtime, so it exists when the runtime is made. Both share it,
// and the time set by RunFrame is the time the runtime sees.
HeadlessDriver::HeadlessDriver(Scene::Builder builder, double frameStep)
    : bareClock(std::make_shared<ManualClock>()), bareRuntime(std::make_unique<Runtime>(bareClock)),
      runtime(bareRuntime.get()), clock(bareClock.get()), frameSeconds(DefaultFrameSeconds) {
    // frameSeconds already holds the default, so a rejected step leaves that in place.
    SetFrameSeconds(frameStep);
    if (builder) {
        runtime->GetScene().Load(std::move(builder));
    }
}

HeadlessDriver::HeadlessDriver(const HeadlessDriverOptions& options, Application::SceneBuilder builder)
    : frameSeconds(DefaultFrameSeconds) {
    SetFrameSeconds(options.frameSeconds);
    // The capture and the haptics recording are set up before the application is made, so they
    // also cover its start and the building of the scene.
    if (options.captureLog) {
        log = std::make_unique<LogCapture>();
    }
    std::filesystem::path folder = options.profileFolder;
    // The temporary folder is kept in a member because the application uses its path for as long
    // as the driver lives.
    if (folder.empty()) {
        profile = std::make_unique<TemporaryFolder>();
        folder = profile->Path();
    }
    if (options.recordHaptics) {
        haptics = std::make_unique<ScopedHapticsRecording>();
    }
    application = std::make_unique<Application>(HeadlessApplication(options, folder));
    runtime = &application->GetRuntime();
    clock = application->GetSimulatedClock();
    if (builder) {
        application->LoadScene(std::move(builder));
    }
}

// Members go in reverse order of declaration: the application before the haptics recording, the
// profile folder and the log capture it works with, and the bare runtime before its clock. Defined
// here because the header only declares several of the owned types.
HeadlessDriver::~HeadlessDriver() = default;

void HeadlessDriver::SetFrameSeconds(double seconds) {
    // A step of zero or less would keep RunSeconds from ever reaching its end.
    if (std::isfinite(seconds) && seconds > 0.0) {
        frameSeconds = seconds;
    }
}

void HeadlessDriver::RunFrame() {
    // The clock moves first, so even the first frame sees a full step of elapsed time.
    clock->Advance(frameSeconds);
    if (application) {
        application->RunFrame();
    } else {
        runtime->RunFrame();
    }
}

void HeadlessDriver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        RunFrame();
    }
}

void HeadlessDriver::RunSeconds(double seconds) {
    // An infinite duration would never end. Other durations are rounded up to whole frames: 0.25 s
    // at 0.1 s a frame runs three.
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        return;
    }
    // A small tolerance, so 0.5 s at 0.1 s a frame is five frames, not six.
    const double end = clock->Now() + seconds - 1e-9;
    while (clock->Now() < end) {
        RunFrame();
    }
}

SceneObject* HeadlessDriver::Find(std::string_view path) const {
    return runtime->GetScene().Find(path);
}

SceneObject& HeadlessDriver::Get(std::string_view path) const {
    SceneObject* object = Find(path);
    if (object == nullptr) {
        throw std::runtime_error("No object at " + std::string(path));
    }
    return *object;
}

Application& HeadlessDriver::GetApplication() const {
    if (!application) {
        throw std::logic_error("This driver runs a bare runtime; make it with HeadlessDriverOptions for the "
                               "interface, the preferences, haptics, the log and pictures");
    }
    return *application;
}

InterfaceSystem& HeadlessDriver::GetInterface() const {
    return GetApplication().GetInterface();
}

PreferenceStore& HeadlessDriver::GetPreferences() const {
    return GetApplication().GetPreferences();
}

RecordingHapticsBackend& HeadlessDriver::GetHaptics() const {
    // Called for its check alone, so a bare driver reports that it has no application rather than
    // a missing recording option.
    GetApplication();
    if (!haptics) {
        throw std::logic_error("This driver does not record haptics (HeadlessDriverOptions::recordHaptics)");
    }
    return haptics->Recorder();
}

LogCapture& HeadlessDriver::GetLog() const {
    GetApplication();
    if (!log) {
        throw std::logic_error("This driver does not capture the log (HeadlessDriverOptions::captureLog)");
    }
    return *log;
}

Vector2 HeadlessDriver::CentreOf(std::string_view path) const {
    GetApplication();
    const SceneObject& object = Get(path);
    // The rectangle is read only after the layout pass, since changes made since the last frame
    // may not have reached it yet.
    Canvas::ForceUpdateCanvases(runtime->GetScene());
    const InterfaceRect* rect = InterfaceRect::Of(object);
    if (rect == nullptr) {
        throw std::runtime_error("No interface rectangle at " + std::string(path));
    }
    return FlipY(rect->LocalToWorld().Apply(rect->GetRect().Center()));
}

void HeadlessDriver::Tap(std::string_view path) {
    CentreOf(path); // brings the layout up to date, and names the path when there is no rectangle
    GetInterface().TapObject(Get(path));
}

bool HeadlessDriver::Click(std::string_view path) {
    const Vector2 centre = CentreOf(path);
    // The ray is cast before the click, because the click's frames may move or destroy what is
    // under the pointer. It takes interface space, so the centre is flipped back.
    const SceneObject* hit = PointerDispatcher::Raycast(runtime->GetScene(), FlipY(centre));
    const SceneObject& object = Get(path);
    // Covered means the ray ends on something of another branch (a popup over it, say).
    const bool reached = hit != nullptr && (IsAncestorOrSelf(&object, *hit) || IsAncestorOrSelf(hit, object));
    // The click is sent even when the object is covered; the result only tells the caller so.
    Click(centre);
    return reached;
}

void HeadlessDriver::Click(Vector2 point) {
    QueuePointer(PointerPhase::Down, point);
    RunFrame();
    QueuePointer(PointerPhase::Up, point);
    RunFrame();
}

void HeadlessDriver::Drag(Vector2 from, Vector2 to, int frames) {
    QueuePointer(PointerPhase::Down, from);
    RunFrame();
    // Zero or fewer frames still give one move. With the press and the release, a drag takes steps
    // + 2 frames, 12 by default.
    const int steps = frames > 0 ? frames : 1;
    for (int step = 1; step <= steps; ++step) {
        // Counting from 1 makes the last move land on the target: four steps from x = 0 to 100
        // give 25, 50, 75 and 100.
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        QueuePointer(PointerPhase::Move, from + (to - from) * t);
        RunFrame();
    }
    QueuePointer(PointerPhase::Up, to);
    RunFrame();
}

void HeadlessDriver::QueuePointer(PointerPhase phase, Vector2 point) {
    PointerInput input;
    input.phase = phase;
    input.position = point;
    // The pointer counts as held for the press and for the moves of a drag, and as up only on
    // release.
    input.pressed = phase != PointerPhase::Up;
    GetInterface().QueuePointer(input);
}

std::string HeadlessDriver::GetLabelText(std::string_view path) const {
    // The search starts with the object itself and includes inactive labels, so hidden text can be
    // read too.
    const RichTextLabel* label = Get(path).GetComponentInChildren<RichTextLabel>(true);
    if (label == nullptr) {
        throw std::runtime_error("No label at or below " + std::string(path));
    }
    return label->GetText();
}

Image HeadlessDriver::CaptureFrame() const {
    return GetApplication().CaptureFrame();
}

bool HeadlessDriver::SaveFrame(const std::filesystem::path& path) const {
    return GetApplication().SaveFrame(path);
}

bool HeadlessDriver::IsBlank(const Image& image) {
    // An image without pixels counts as blank, and there would be no first pixel to compare with.
    if (image.Empty()) {
        return true;
    }
    const std::uint32_t first = image.Get(0, 0);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            if (image.Get(x, y) != first) {
                return false;
            }
        }
    }
    return true;
}

} // namespace Engine
