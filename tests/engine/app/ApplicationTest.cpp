/*
 * Checks the application host: building scenes, stepping frames on a simulated or a real clock,
 * passing on window and mouse events, and undoing its global changes when it closes. Scenes built
 * by NotesScene write the notifications they receive into the fixture's journal and count quits in
 * the preference store. Events are handed directly to the application's handler, not through SDL's
 * queue. Many tests end the Application in an inner block and only then look at the journal, a
 * reopened store or the global state, because its destructor does part of the work.
 */
#include "engine/app/Application.hpp"

#include "../testing/SampleInterface.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/haptics/DesktopHapticsBackend.hpp"
#include "engine/haptics/Haptics.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "engine/ui/Screen.hpp"

#include <SDL2/SDL.h>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::Application;
using Engine::ApplicationOptions;

// Notes the application notifications it gets; on quit it also saves a count into the preference store, as
// the game's saving hook does.
class Notes : public Engine::Component {
public:
    // Both pointers are borrowed and set by the scene builder after the component is added. The
    // journal has to be set before the first notification, since Note writes through it without a
    // check; preferences may stay null, and a quit is then only noted.
    std::vector<std::string>* journal = nullptr;
    Engine::PreferenceStore* preferences = nullptr;

    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "focus" : "blur"); }
    void OnApplicationQuit() override {
        Note("quit");
        if (preferences != nullptr) {
            // Reads, adds and writes back, so the stored number shows how often a quit was
            // delivered in this folder: 1 after a single run, 2 if the same run delivered it
            // twice.
            preferences->SetInt("quits", preferences->GetInt("quits") + 1);
        }
    }

private:
    void Note(const char* what) { journal->push_back(what); }
};

// Asks for 30 frames a second before its first frame, as the game's start-up does.
class FrameRateSetter : public Engine::Component {
protected:
    // The new rate takes effect from the second frame's step; the first frame still takes 1/60 of
    // a second, which the frame count in the clock test depends on.
    void OnBeforeFirstFrame() override { GetScene().GetRuntime().GetTime().SetTargetFrameRate(30); }
};

// Sends the process a termination request in its fifth frame.
class Terminator : public Engine::Component {
public:
    int frames = 0;

protected:
    void OnFrame() override {
        // The count goes up before the comparison, so the signal is raised once, inside the fifth
        // frame. The default action of SIGTERM would end the whole test process, so this component
        // may only run under an application that handles the signal.
        if (++frames == 5) {
            std::raise(SIGTERM);
        }
    }
};

class ApplicationTest : public ::testing::Test {
protected:
    // The profile folder is one level below the temporary folder and does not exist yet, so the
    // application has to create it. Sound and haptics are set to Keep; tests that want another
    // mode change the returned copy before they construct the application.
    ApplicationOptions Headless() const {
        ApplicationOptions options;
        options.display = Engine::DisplayMode::Headless;
        options.profileFolder = profile.Path() / "profile";
        options.audio = Engine::AudioMode::Keep;
        options.haptics = Engine::HapticsMode::Keep;
        return options;
    }
    // A scene with one Notes component, journal and saving wired up.
    Application::SceneBuilder NotesScene() {
        // The lambda captures the fixture, and the application may call it again on a reload and
        // write to the journal as late as its own destructor. The fixture therefore has to outlive
        // the application, which holds because the applications are locals of the test bodies.
        return [this](Engine::Scene& scene, Application& application) {
            auto& notes = scene.CreateObject("Notes").AddComponent<Notes>();
            notes.journal = &journal;
            notes.preferences = &application.GetPreferences();
        };
    }
    static void Send(Application& application, const SDL_Event& event) {
        // The event is dealt with before this returns, so a test can look at the journal right
        // after it without running a frame. The viewport goes along because mouse positions arrive
        // in output pixels and have to be related to the canvas.
        application.GetEvents().Handle(event, application.GetDisplay().InputViewport());
    }
    static SDL_Event WindowEvent(Uint8 kind) {
        // Zero-initialised, so the fields that a test does not set have a defined value.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        return event;
    }

    Engine::TemporaryFolder profile;
    Engine::LogCapture log;
    std::vector<std::string> journal;
};

TEST_F(ApplicationTest, TheBuilderIsHandedTheApplicationAndItsPreferenceStore) {
    Application application(Headless());
    Application* handed = nullptr;
    int builds = 0;
    application.LoadScene([&](Engine::Scene& scene, Application& host) {
        handed = &host;
        ++builds;
        scene.CreateObject("Root");
    });
    EXPECT_EQ(handed, &application);
    EXPECT_EQ(application.GetPreferences().FilePath().parent_path(), profile.Path() / "profile");
    EXPECT_TRUE(std::filesystem::is_directory(profile.Path() / "profile"));
    EXPECT_EQ(Engine::Runtime::Current(), &application.GetRuntime());
    EXPECT_EQ(Engine::InterfaceSystem::Current(), &application.GetInterface());
    // A reload builds again with the same builder.
    application.GetScene().Reload();
    EXPECT_EQ(builds, 2);
    EXPECT_NE(application.GetScene().Find("Root"), nullptr);
}

TEST_F(ApplicationTest, HeadlessRunsStepTheSimulatedClockByTheTargetFrameRate) {
    Application application(Headless());
    application.LoadScene(
        [](Engine::Scene& scene, Application&) { scene.CreateObject("Start").AddComponent<FrameRateSetter>(); });
    // The first frame at the starting 60 a second, the rest at the 30 the scene asked for.
    EXPECT_EQ(application.Run(1.0), 31);
    EXPECT_NEAR(application.GetRuntime().GetTime().RealDeltaTime(), 1.0 / 30.0, 1e-9);
    EXPECT_NEAR(application.GetSimulatedClock()->Now(), 1.0 / 60.0 + 1.0, 1e-9);
    // Running out of time ends Run but does not count as a quit.
    EXPECT_FALSE(application.IsQuitDelivered());
}

TEST_F(ApplicationTest, AClosedWindowDeliversQuitOnceBeforeTeardownAndTheSaveLasts) {
    {
        Application application(Headless());
        application.LoadScene(NotesScene());
        EXPECT_TRUE(application.RunFrame());
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        Send(application, quit);
        EXPECT_EQ(journal, std::vector<std::string>{"quit"});
        EXPECT_TRUE(application.IsQuitRequested());
        // No frame runs after a quit, and Run returns at once.
        const auto frames = application.GetRuntime().GetTime().FrameCount();
        EXPECT_FALSE(application.RunFrame());
        EXPECT_EQ(application.Run(5.0), 0);
        EXPECT_EQ(application.GetRuntime().GetTime().FrameCount(), frames);
    }
    EXPECT_EQ(journal, std::vector<std::string>{"quit"});
    // Opened after the application is gone, so the number comes from the folder and not from the
    // store that was in use. A value of 1 also shows that the destructor did not deliver the quit
    // a second time.
    Engine::PreferenceStore reopened(profile.Path() / "profile");
    EXPECT_EQ(reopened.GetInt("quits"), 1);
}

TEST_F(ApplicationTest, TeardownWithoutAQuitStillDeliversIt) {
    {
        Application application(Headless());
        application.LoadScene(NotesScene());
        application.Run(0.1);
        // The request by itself notifies nobody, as the empty journal shows. The destructor then
        // delivers the quit while the scene and the preference store still exist, so the component
        // can save its count.
        application.RequestQuit();
        EXPECT_TRUE(journal.empty());
    }
    EXPECT_EQ(journal, std::vector<std::string>{"quit"});
    Engine::PreferenceStore reopened(profile.Path() / "profile");
    EXPECT_EQ(reopened.GetInt("quits"), 1);
}

TEST_F(ApplicationTest, ATerminationSignalEndsAHeadlessRunAsAQuit) {
    {
        Application application(Headless());
        application.LoadScene([this](Engine::Scene& scene, Application& host) {
            // NotesScene() returns a builder, which is called on the spot so that both components
            // end up in the same scene.
            NotesScene()(scene, host);
            scene.CreateObject("Terminator").AddComponent<Terminator>();
        });
        // The frame that raised the signal is finished and counted, then the run stops far short
        // of its 10 seconds. The quit is delivered inside Run, before teardown.
        EXPECT_EQ(application.Run(10.0), 5);
        EXPECT_EQ(journal, std::vector<std::string>{"quit"});
    }
    Engine::PreferenceStore reopened(profile.Path() / "profile");
    EXPECT_EQ(reopened.GetInt("quits"), 1);
}

TEST_F(ApplicationTest, WindowNotificationsReachTheComponents) {
    Application application(Headless());
    application.LoadScene(NotesScene());
    // Minimising and restoring map to pause and resume, the focus events to blur and focus.
    // Neither pair sets off the other, so four events give exactly four entries.
    for (Uint8 kind : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_FOCUS_LOST,
                       SDL_WINDOWEVENT_FOCUS_GAINED}) {
        Send(application, WindowEvent(kind));
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
}

TEST_F(ApplicationTest, MouseInputOfTheOutputClicksThroughTheLetterbox) {
    ApplicationOptions options = Headless();
    // Twice as wide as the canvas: bars of 270 pixels at each side.
    options.headlessWidth = 1080;
    Application application(options);
    application.LoadScene(TestScenes::SampleInterface::Build);
    application.RunFrame();
    // The screen size is that of the whole output, bars included. The canvas is 540 wide, so (1080
    // - 540) / 2 = 270 pixels are left at each side.
    EXPECT_EQ(Engine::Screen::Size(), Engine::Vector2(1080, 960));
    // A frame runs after the press and another after the release, so the interface sees the button
    // down in one frame and up in the next. Only the event's type changes in between, so both
    // happen at the same position.
    const auto click = [&application](int x, int y) {
        SDL_Event event{};
        event.type = SDL_MOUSEBUTTONDOWN;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        Send(application, event);
        application.RunFrame();
        event.type = SDL_MOUSEBUTTONUP;
        Send(application, event);
        application.RunFrame();
    };
    auto& counter = *application.GetScene().Find("Ui/Button")->GetComponent<TestScenes::ClickCounter>();
    click(140, 80); // in the bar: the canvas's (140, 80) is at output x 410
    EXPECT_EQ(counter.clicks, 0);
    click(270 + 140, 80);
    EXPECT_EQ(counter.clicks, 1);
}

TEST_F(ApplicationTest, TheScreenSizeComesBackAfterwards) {
    // The size is global to the process, so the value from before is kept to show that the
    // application's destructor puts it back.
    const Engine::Vector2 before = Engine::Screen::Size();
    {
        ApplicationOptions options = Headless();
        options.headlessWidth = 720;
        options.headlessHeight = 1280;
        Application application(options);
        EXPECT_EQ(Engine::Screen::Size(), Engine::Vector2(720, 1280));
    }
    EXPECT_EQ(Engine::Screen::Size(), before);
}

TEST_F(ApplicationTest, ManualSoundKeepsTheAudioClockWithTheFrames) {
    ApplicationOptions options = Headless();
    options.audio = Engine::AudioMode::Manual;
    {
        Application application(options);
        ASSERT_NE(Engine::AudioSystem::Output(), nullptr);
        // The audio clock need not start at zero, so the checks below use differences from this
        // value.
        const double start = application.GetRuntime().GetTime().AudioTime();
        application.Run(0.5);
        // Exactly the half second's samples, however the frames' steps rounded (a sample is 2e-5 s).
        EXPECT_NEAR(Engine::AudioSystem::Time() - start, 0.5, 1e-9);
        // The runtime reads the audio system's clock, which moves with the mix, not with the frames.
        auto& output = dynamic_cast<Engine::ManualAudioOutput&>(*Engine::AudioSystem::Output());
        // Mixes a hundredth of a second without running a frame, so the clock should stand at 0.5
        // + 0.01 = 0.51 s after the start.
        output.Render(static_cast<std::size_t>(output.SampleRate() / 100));
        EXPECT_EQ(application.GetRuntime().GetTime().AudioTime(), Engine::AudioSystem::Time());
        EXPECT_NEAR(application.GetRuntime().GetTime().AudioTime() - start, 0.51, 1e-9);
    }
    // The application closes the output it opened.
    EXPECT_EQ(Engine::AudioSystem::Output(), nullptr);
}

TEST_F(ApplicationTest, DesktopHapticsWhileItRunsThenThePreviousBackEnd) {
    // Puts a known back end in place before the application starts, so there is one to go back to.
    // It has to outlive the inner block, and the comparison after it is by address.
    Engine::ScopedHapticsRecording recording;
    {
        ApplicationOptions options = Headless();
        options.haptics = Engine::HapticsMode::Desktop;
        Application application(options);
        EXPECT_NE(dynamic_cast<Engine::DesktopHapticsBackend*>(&Engine::Haptics::Backend()), nullptr);
    }
    EXPECT_EQ(&Engine::Haptics::Backend(), &recording.Recorder());
}

TEST_F(ApplicationTest, FramesArePicturedWithBarsAroundTheCanvas) {
    ApplicationOptions options = Headless();
    options.headlessWidth = 1080;
    // With drawing turned off for ordinary frames, CaptureFrame has to produce a drawn picture all
    // the same.
    options.drawEveryFrame = false;
    Application application(options);
    application.LoadScene(TestScenes::SampleInterface::Build);
    application.RunFrame();
    const Engine::Image frame = application.CaptureFrame();
    // Drops the pixel's top byte, so only the lower 24 bits are compared.
    const auto rgb = [](std::uint32_t pixel) { return pixel & 0x00FFFFFFU; };
    EXPECT_EQ(rgb(frame.Get(10, 10)), 0U); // a black bar
    // Output x 770 is the 270 pixels of bar plus 500 on the canvas. The expected colour is read
    // back from a 1 by 1 image, so both sides are in the same pixel format.
    EXPECT_EQ(rgb(frame.Get(270 + 500, 300)),
              rgb(Engine::Image(1, 1, TestScenes::SampleInterface::BackgroundColour).Get(0, 0)));
    const std::filesystem::path file = profile.Path() / "frame.png";
    EXPECT_TRUE(application.SaveFrame(file));
    EXPECT_GT(std::filesystem::file_size(file), 0U);
    // SaveFrame does not create missing folders; it reports the failure through its result, not
    // with an exception.
    EXPECT_FALSE(application.SaveFrame(profile.Path() / "missing" / "frame.png"));
}

// A real window on SDL's dummy video driver (no display needed), on the real clock.
TEST_F(ApplicationTest, AWindowPlaysOnTheRealClockUntilItsTimeIsUp) {
    // The final 0 leaves a driver already chosen in the environment alone. This has to come before
    // the application is constructed, because SDL reads the variable when its video part starts.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ApplicationOptions options = Headless();
    options.display = Engine::DisplayMode::Window;
    options.window.vsync = false;
    {
        Application application(options);
        application.LoadScene(NotesScene());
        EXPECT_FALSE(application.IsHeadless());
        EXPECT_EQ(application.GetSimulatedClock(), nullptr);
        // Only lower bounds are checked, since the number of frames that fit into 0.1 s of real
        // time depends on the machine.
        EXPECT_GE(application.Run(0.1), 1);
        EXPECT_GE(application.GetRuntime().GetClock().Now(), 0.1);
    }
    EXPECT_EQ(journal, std::vector<std::string>{"quit"});
}

} // namespace
