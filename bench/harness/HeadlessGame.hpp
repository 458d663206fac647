#pragma once

#include "engine/app/Application.hpp"
#include "engine/files/TemporaryFolder.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace Quelt {
class MainUI;
} // namespace Quelt

namespace Bench {

// The whole game on the headless application over a fresh profile, the privacy consent given and the
// given save stored before the game loads, driven frame by frame on the simulated clock.
class HeadlessGame {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    // The save of a player past the core tutorial with the first job, rested and fed; `extraContent` is
    // appended to its content object (starting with a comma).
    static std::string SeedSave(int level, int experience, const std::string& extraContent = {});
    // The application over `profile` (a fresh one when none is given) with the consent and `seedSave`
    // stored and the game scene loaded.
    explicit HeadlessGame(const std::string& seedSave, std::unique_ptr<Engine::TemporaryFolder> profile =
                                                           std::make_unique<Engine::TemporaryFolder>());

    Engine::Application& App() { return *application; }
    // The interface hub; throws while play has not built it.
    Quelt::MainUI& Hub();

    void Step();
    void RunSeconds(double seconds);
    // Play has started once the saving hook is attached: the frame the loading screen goes.
    bool Playing();
    // Runs frames until play has started and answers the simulated seconds it took; throws if it never does.
    double RunUntilPlaying(int maximumFrames = 600);
    // Taps the object at `path` and lets a second pass; throws when it is missing or takes no tap.
    void Tap(const std::string& path);

    // One frame a benchmark iteration: update, layout and the draw list.
    void MeasureFrames(benchmark::State& state);
    // The same with the software-rendered picture.
    void MeasureRenderedFrames(benchmark::State& state);

private:
    std::unique_ptr<Engine::TemporaryFolder> profile;
    std::unique_ptr<Engine::Application> application;
};

// Benchmarks of a fresh `Game`, a HeadlessGame that settles on its screen in its constructor: one frame an
// iteration, without and with the software-rendered picture.
template <class Game> void Frames(benchmark::State& state) {
    Game game;
    game.MeasureFrames(state);
}
template <class Game> void RenderedFrames(benchmark::State& state) {
    Game game;
    game.MeasureRenderedFrames(state);
}

} // namespace Bench
