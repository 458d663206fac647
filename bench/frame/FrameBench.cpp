// The whole game on the headless application, over a profile in which the privacy consent was given before and
// the save holds a finished core tutorial: one frame of the work screen (update, layout and draw list); the same
// with the software-rendered picture; the way from start to the first drawn frame and to the start of play (in
// this process); and the whole program started from outside.
#include "engine/app/Application.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "game/manager/GameManager.hpp"
#include "game/manager/SavingHandler.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/scene/GameScene.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/WorkScreen.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Engine::Application;

constexpr double FrameSeconds = 1.0 / 60.0;

// A player past the core tutorial, at level 3 with the first job, rested and fed.
constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 3, "experience": 320, "current_job": "dishwasher",
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100}}})";

Engine::ApplicationOptions Headless(const Engine::TemporaryFolder& profile) {
    Engine::ApplicationOptions options;
    options.display = Engine::DisplayMode::Headless;
    options.profileFolder = profile.Path();
    options.audio = Engine::AudioMode::Keep;
    options.haptics = Engine::HapticsMode::Keep;
    options.drawEveryFrame = false;
    return options;
}

// The application over the profile, the consent and the save put in its preference store before the game loads.
std::unique_ptr<Application> LaunchWithConsent(const Engine::TemporaryFolder& profile) {
    auto application = std::make_unique<Application>(Headless(profile));
    application->GetPreferences().SetInt(Quelt::GameManager::PrivacyPolicyPrefsKey, 1);
    application->GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
    application->LoadScene(Quelt::GameScene::Build);
    return application;
}

void Step(Application& application) {
    application.GetSimulatedClock()->Advance(FrameSeconds);
    application.RunFrame();
}

// Play has started once the saving hook is attached: the frame the loading screen goes.
bool Playing(Application& application) {
    Engine::SceneObject* manager = application.GetScene().Find("GameManager");
    return manager != nullptr && manager->GetComponent<Quelt::SavingHandler>() != nullptr;
}

// Runs frames until play has started; the simulated seconds it took.
double RunUntilPlaying(Application& application, int maximumFrames = 600) {
    const double start = application.GetSimulatedClock()->Now();
    for (int frame = 0; frame < maximumFrames && !Playing(application); ++frame) {
        Step(application);
    }
    if (!Playing(application)) {
        throw std::runtime_error("play never started");
    }
    return application.GetSimulatedClock()->Now() - start;
}

void RunSeconds(Application& application, double seconds) {
    for (double run = 0.0; run < seconds - 1e-9; run += FrameSeconds) {
        Step(application);
    }
}

// Everything up to the first drawn frame, in this process. The first iteration pays for the fonts and the
// generated art, which later ones find made (the program pays it once at start).
void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming(); // a fresh profile each time, so every start reads the same save
        auto profile = std::make_unique<Engine::TemporaryFolder>();
        state.ResumeTiming();
        auto application = LaunchWithConsent(*profile);
        Step(*application);
        application->DrawFrame();
        benchmark::DoNotOptimize(application->GetDrawnFrameCount());
        state.PauseTiming(); // the teardown is not part of the start
        application.reset();
        profile.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstFrame)->Name("BM_ColdStartToFirstFrame")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartToFirstFrame)->Name("BM_WarmStartToFirstFrame")->Unit(benchmark::kMillisecond);

// From start until play has started: the work of every frame on the way, the first one drawn. The frames run
// on the simulated clock, so the start-up sequence's wait (GameManager::StartDelaySeconds) is not slept: it is
// reported as the counter waited_s, to be added to the measured time.
void BM_StartToPlay(benchmark::State& state) {
    double waited = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        auto profile = std::make_unique<Engine::TemporaryFolder>();
        state.ResumeTiming();
        auto application = LaunchWithConsent(*profile);
        Step(*application);
        application->DrawFrame();
        waited = FrameSeconds + RunUntilPlaying(*application);
        benchmark::DoNotOptimize(application->GetDrawnFrameCount());
        state.PauseTiming();
        application.reset();
        profile.reset();
        state.ResumeTiming();
    }
    state.counters["waited_s"] = waited;
}
BENCHMARK(BM_StartToPlay)->Unit(benchmark::kMillisecond);

// The game playing, with the work screen opened by a tap on the bottom bar's work button and settled.
struct OnWorkScreen {
    OnWorkScreen() : application(LaunchWithConsent(profile)) {
        RunUntilPlaying(*application);
        RunSeconds(*application, 1.0);
        Engine::SceneObject* work = application->GetScene().Find("Interface/BottomBar/Panel/Work");
        if (work == nullptr || !application->GetInterface().TapObject(*work)) {
            throw std::runtime_error("the work button could not be tapped");
        }
        RunSeconds(*application, 1.0);
        const Quelt::WorkScreen* screen =
            application->GetScene().Find("Interface")->GetComponent<Quelt::MainUI>()->GetWorkScreen();
        if (screen == nullptr || !screen->IsOpened().value_or(false)) {
            throw std::runtime_error("the work screen did not open");
        }
        application->DrawFrame();
    }
    Engine::TemporaryFolder profile;
    std::unique_ptr<Application> application;
};

void BM_WorkScreenFrameUpdateLayoutDrawList(benchmark::State& state) {
    OnWorkScreen game;
    for (auto _ : state) {
        Step(*game.application);
        benchmark::DoNotOptimize(game.application->GetInterface().GetDrawList());
    }
}
BENCHMARK(BM_WorkScreenFrameUpdateLayoutDrawList)->Unit(benchmark::kMicrosecond);

void BM_WorkScreenFullSoftwareRenderedFrame(benchmark::State& state) {
    OnWorkScreen game;
    for (auto _ : state) {
        Step(*game.application);
        game.application->DrawFrame();
    }
}
BENCHMARK(BM_WorkScreenFullSoftwareRenderedFrame)->Unit(benchmark::kMillisecond);

// The whole program from outside: start, one headless frame drawn, teardown and exit.
void BM_ProgramHeadlessOneFrame(benchmark::State& state) {
    const std::string program = std::string(BRINDLEWOOD_BINARY_DIR) + "/src/brindlewood";
    if (!std::filesystem::exists(program)) {
        state.SkipWithError("the program is not built");
        return;
    }
    Engine::TemporaryFolder profile;
    std::vector<std::string> owned{program, "--headless", "--seconds", "0.001", "--profile", profile.Path().string()};
    std::vector<char*> argv;
    for (std::string& argument : owned) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t child = 0;
        int status = 0;
        if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0 ||
            waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}
BENCHMARK(BM_ProgramHeadlessOneFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
