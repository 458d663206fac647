// The program's scene on the headless application: one frame's update, layout and draw list; the same with
// the software-rendered picture; and the way from start to the first drawn frame (in this process, and as a
// whole program started from outside).
#include "app/TitleScene.hpp"
#include "engine/app/Application.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/scene/Runtime.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

using Engine::Application;

Engine::ApplicationOptions Headless(const Engine::TemporaryFolder& profile) {
    Engine::ApplicationOptions options;
    options.display = Engine::DisplayMode::Headless;
    options.profileFolder = profile.Path();
    options.audio = Engine::AudioMode::Keep;
    options.haptics = Engine::HapticsMode::Keep;
    options.drawEveryFrame = false;
    return options;
}

// Everything up to the first drawn frame, in this process. The first iteration pays for the fonts and the
// generated art, which later ones find made (the program pays it once at start).
void StartToFirstFrame(benchmark::State& state) {
    Engine::TemporaryFolder profile;
    for (auto _ : state) {
        auto application = std::make_unique<Application>(Headless(profile));
        application->LoadScene(Quelt::TitleScene::Build);
        application->GetSimulatedClock()->Advance(1.0 / 60.0);
        application->RunFrame();
        application->DrawFrame();
        benchmark::DoNotOptimize(application->GetDrawnFrameCount());
        state.PauseTiming(); // the teardown is not part of the start
        application.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartToFirstFrame)->Name("BM_ColdStartToFirstFrame")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(StartToFirstFrame)->Name("BM_WarmStartToFirstFrame")->Unit(benchmark::kMillisecond);

struct Running {
    Running() : application(Headless(profile)) {
        application.LoadScene(Quelt::TitleScene::Build);
        Step();
        application.DrawFrame();
    }
    void Step() {
        application.GetSimulatedClock()->Advance(1.0 / 60.0);
        application.RunFrame();
    }
    Engine::TemporaryFolder profile;
    Application application;
};

void BM_FrameUpdateLayoutDrawList(benchmark::State& state) {
    Running running;
    for (auto _ : state) {
        running.Step();
    }
}
BENCHMARK(BM_FrameUpdateLayoutDrawList)->Unit(benchmark::kMicrosecond);

void BM_FullSoftwareRenderedFrame(benchmark::State& state) {
    Running running;
    for (auto _ : state) {
        running.Step();
        running.application.DrawFrame();
    }
}
BENCHMARK(BM_FullSoftwareRenderedFrame)->Unit(benchmark::kMillisecond);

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
