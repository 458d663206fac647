// The whole game on the headless application, over a profile in which the privacy consent was given before and
// the save holds a finished core tutorial: one frame of the work screen (update, layout and draw list); the same
// with the software-rendered picture; the way from start to the first drawn frame and to the start of play (in
// this process); and the whole program started from outside.
#include "engine/files/TemporaryFolder.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/WorkScreen.hpp"
#include "harness/HeadlessGame.hpp"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

extern char** environ;

namespace {

using Bench::HeadlessGame;

// A player past the core tutorial, at level 3 with the first job, rested and fed.
const std::string FirstJobSave = HeadlessGame::SeedSave(3, 320);

// Everything up to the first drawn frame, in this process. The first iteration pays for the fonts and the
// generated art, which later ones find made (the program pays it once at start).
void StartToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming(); // a fresh profile each time, so every start reads the same save
        auto profile = std::make_unique<Engine::TemporaryFolder>();
        state.ResumeTiming();
        std::optional<HeadlessGame> game(std::in_place, FirstJobSave, std::move(profile));
        game->Step();
        game->App().DrawFrame();
        benchmark::DoNotOptimize(game->App().GetDrawnFrameCount());
        state.PauseTiming(); // the teardown is not part of the start
        game.reset();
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
        std::optional<HeadlessGame> game(std::in_place, FirstJobSave, std::move(profile));
        game->Step();
        game->App().DrawFrame();
        waited = HeadlessGame::FrameSeconds + game->RunUntilPlaying();
        benchmark::DoNotOptimize(game->App().GetDrawnFrameCount());
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    state.counters["waited_s"] = waited;
}
BENCHMARK(BM_StartToPlay)->Unit(benchmark::kMillisecond);

// The game playing, with the work screen opened by a tap on the bottom bar's work button and settled.
struct OnWorkScreen : HeadlessGame {
    OnWorkScreen() : HeadlessGame(FirstJobSave) {
        RunUntilPlaying();
        RunSeconds(1.0);
        Tap("Interface/BottomBar/Panel/Work");
        const Quelt::WorkScreen* screen = Hub().GetWorkScreen();
        if (screen == nullptr || !screen->IsOpened().value_or(false)) {
            throw std::runtime_error("the work screen did not open");
        }
        App().DrawFrame();
    }
};

BENCHMARK(Bench::Frames<OnWorkScreen>)->Name("BM_WorkScreenFrameUpdateLayoutDrawList")->Unit(benchmark::kMicrosecond);

BENCHMARK(Bench::RenderedFrames<OnWorkScreen>)
    ->Name("BM_WorkScreenFullSoftwareRenderedFrame")
    ->Unit(benchmark::kMillisecond);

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
