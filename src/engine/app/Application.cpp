/*
 * Assembles the display, clock, runtime, interface and sound of one run, drives the frame loop and
 * takes everything apart again. LoadScene hands the scene its builder, and Run repeats RunFrame
 * until a quit or the time limit. Headless runs step a simulated clock, while a window uses the
 * steady clock and sleeps between frames. Two flags handle quitting: quitRequested stops the loop,
 * and quitDelivered keeps the components from being notified twice.
 */
#include "engine/app/Application.hpp"

#include "engine/app/AudioDriverChoice.hpp"
#include "engine/app/InterruptSignals.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/haptics/DesktopHapticsBackend.hpp"
#include "engine/haptics/Haptics.hpp"
#include "engine/log/Log.hpp"
#include "engine/platform/ApplicationForwarder.hpp"
#include "engine/platform/HeadlessDisplay.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/time/SteadyClock.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "engine/ui/Screen.hpp"

#include <SDL2/SDL.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <exception>
#include <thread>

namespace Engine {

namespace {

// Headless sizes are forced into 1 to 8192, so 0 becomes 1 and 10000 becomes 8192.
std::unique_ptr<IDisplay> MakeDisplay(const ApplicationOptions& options) {
    if (options.display == DisplayMode::Headless) {
        return std::make_unique<HeadlessDisplay>(std::clamp(options.headlessWidth, 1, 8192),
                                                 std::clamp(options.headlessHeight, 1, 8192));
    }
    return std::make_unique<Window>(options.window);
}

std::filesystem::path ProfileFolder(const ApplicationOptions& options) {
    return options.profileFolder.empty() ? PreferenceStore::DefaultFolder() : options.profileFolder;
}

} // namespace

// Members are initialised in the header's order, so options is already filled when ProfileFolder
// and MakeDisplay read it; chosen has been moved from by then. The old screen size is read before
// the body calls SetSize, which lets the destructor put it back.
Application::Application(ApplicationOptions chosen)
    : options(std::move(chosen)), preferences(std::make_unique<PreferenceStore>(ProfileFolder(options))),
      display(MakeDisplay(options)), previousScreenSize(Screen::Size()) {
    std::shared_ptr<Clock> clock;
    if (IsHeadless()) {
        simulatedClock = std::make_shared<ManualClock>();
        clock = simulatedClock;
    } else {
        clock = std::make_shared<SteadyClock>();
    }
    runtime = std::make_unique<Runtime>(std::move(clock));
    runtime->GetTime().SetTargetFrameRate(options.frameRate);
    interface = std::make_unique<InterfaceSystem>(*runtime);
    interface->Connect(events);
    Screen::SetSize(display->InputViewport().OutputSize());
    notificationSubscription =
        events.Application.Subscribe([this](AppNotification notification) { OnApplicationNotification(notification); });
    if (options.haptics == HapticsMode::Desktop) {
        previousHaptics = Haptics::SetBackend(std::make_unique<DesktopHapticsBackend>());
        // A flag records the swap rather than the pointer, so that even a null previous back-end
        // would be put back.
        hapticsReplaced = true;
    }
    OpenAudio();
}

Application::~Application() {
    // An exception that leaves a destructor ends the program, so one thrown by a quit handler is
    // logged and the teardown goes on.
    try {
        DeliverQuit();
    } catch (const std::exception& error) {
        Log::Exception(error, "quit");
    }
    // The subscribed lambda holds this and uses the runtime, so it is removed before the runtime
    // goes.
    events.Application.Unsubscribe(notificationSubscription);
    // The scene goes first, with its components' last notifications; then what they used.
    interface.reset();
    runtime.reset();
    OnScreenKeyboard::CloseAll();
    CloseAudio();
    if (hapticsReplaced) {
        Haptics::SetBackend(std::move(previousHaptics));
    }
    display.reset();
    Screen::SetSize(previousScreenSize);
    preferences.reset();
}

Scene& Application::GetScene() {
    return runtime->GetScene();
}

void Application::OpenAudio() {
    switch (options.audio) {
    case AudioMode::Device: {
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Brindlewood");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Brindlewood");
        SdlMixerSettings settings;
        settings.driver = AudioDriverChoice::Choose(AudioDriverChoice::Detect());
        audioOpened = AudioSystem::OpenDevice(settings);
        break;
    }
    case AudioMode::Manual:
        manualAudio = &AudioSystem::OpenManual();
        // RunFrame measures elapsed time from here to work out how many samples are due.
        audioStartTime = runtime->GetClock().Now();
        audioOpened = true;
        break;
    // Returning early leaves audioOpened false, so CloseAudio does not close a system that was set
    // up elsewhere.
    case AudioMode::Keep:
        return;
    }
    if (audioOpened) {
        runtime->GetTime().SetAudioClock([] { return AudioSystem::Time(); });
    } else {
        Log::Warning("No sound output at all; the audio clock follows real time", "Application");
    }
}

void Application::CloseAudio() {
    if (audioOpened) {
        AudioSystem::Close();
        audioOpened = false;
        manualAudio = nullptr;
    }
}

void Application::LoadScene(SceneBuilder builder) {
    // The lambda owns the builder, so a reload can call it after the caller's copy is gone. An
    // empty builder adds nothing to the scene instead of throwing.
    runtime->GetScene().Load([this, build = std::move(builder)](Scene& scene) {
        if (build) {
            build(scene, *this);
        }
    });
}

void Application::OnApplicationNotification(AppNotification notification) {
    // Quit is not forwarded like the other notifications but goes through DeliverQuit, so the
    // destructor does not send it again.
    if (notification == AppNotification::Quit) {
        quitRequested = true;
        DeliverQuit();
        return;
    }
    ApplicationForwarder::Forward(notification, *runtime);
}

void Application::DeliverQuit() {
    if (quitDelivered) {
        return;
    }
    // Set before sending, so a handler that throws or asks for a quit again does not start a
    // second round.
    quitDelivered = true;
    quitRequested = true;
    runtime->SendApplicationQuit();
}

double Application::SimulatedFrameSeconds() const {
    const double interval = runtime->GetTime().TargetFrameInterval();
    // With an interval of 0 the simulated clock would stand still, and a headless Run would never
    // reach its time limit.
    return interval > 0.0 ? interval : 1.0 / 60.0;
}

bool Application::RunFrame() {
    if (!IsHeadless()) {
        events.Pump(display->InputViewport());
    }
    if (quitRequested) {
        return false;
    }
    if (manualAudio != nullptr) {
        // Sound up to the frame clock's reading, so the audio clock keeps pace with it; counted from the start
        // rather than frame by frame, so rounding never adds up (the small allowance absorbs the clock's).
        const double elapsed = runtime->GetClock().Now() - audioStartTime;
        // At 48000 samples a second, 0.5 s makes 24000 due; with 23200 already mixed, Render is
        // asked for the missing 800.
        const auto due = static_cast<std::int64_t>(std::floor(elapsed * manualAudio->SampleRate() + 1e-6));
        if (due > audioFramesMixed) {
            manualAudio->Render(static_cast<std::size_t>(due - audioFramesMixed));
            audioFramesMixed = due;
        }
    }
    runtime->RunFrame();
    if (options.drawEveryFrame) {
        Draw();
    }
    return !quitRequested;
}

void Application::Draw() {
    display->BeginFrame(options.background);
    display->GetRenderer().Draw(interface->GetDrawList());
    display->Present();
}

std::int64_t Application::Run(std::optional<double> seconds) {
    const double start = runtime->GetClock().Now();
    const auto due = [&] {
        // A small tolerance, so 1 s at 1/30 s a frame is thirty frames, not thirty-one.
        return seconds.has_value() && runtime->GetClock().Now() >= start + *seconds - 1e-9;
    };
    std::optional<InterruptSignals> signals;
    if (IsHeadless()) {
        signals.emplace();
    }
    std::int64_t frames = 0;
    while (!quitRequested && !due()) {
        if (IsHeadless()) {
            if (InterruptSignals::Received()) {
                Log::Info("Interrupted: quitting", "Application");
                DeliverQuit();
                break;
            }
            // The clock moves before the frame, so the first frame already sees one full interval
            // gone by.
            simulatedClock->Advance(SimulatedFrameSeconds());
        } else if (events.Paused()) {
            // Minimised: no frames until the window comes back.
            SDL_WaitEventTimeout(nullptr, 100);
            // SDL_WaitEventTimeout with a null event leaves what it finds in the queue for this
            // Pump. RunFrame is not reached while paused, so the window's return is noticed here.
            // The 100 ms limit lets the loop check its end time again even when no event comes.
            events.Pump(display->InputViewport());
            continue;
        } else {
            pacer.FrameStarted(runtime->GetClock().Now(), runtime->GetTime().TargetFrameInterval());
        }
        if (!RunFrame()) {
            break;
        }
        ++frames;
        if (!IsHeadless()) {
            WaitForNextFrame();
        }
    }
    return frames;
}

void Application::WaitForNextFrame() {
    const double wait = pacer.SecondsToWait(runtime->GetClock().Now());
    // With no time left to wait, the next frame starts at once.
    if (wait > 0.0) {
        std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }
}

Image Application::CaptureFrame() {
    display->BeginFrame(options.background);
    display->GetRenderer().Draw(interface->GetDrawList());
    // Read before Present, because SDL does not promise the back buffer's content afterwards;
    // SaveFrame keeps the same order.
    Image frame = display->GetRenderer().ReadPixels();
    display->Present();
    return frame;
}

bool Application::SaveFrame(const std::filesystem::path& path) {
    display->BeginFrame(options.background);
    display->GetRenderer().Draw(interface->GetDrawList());
    const bool saved = display->SavePng(path.string());
    display->Present();
    return saved;
}

} // namespace Engine
