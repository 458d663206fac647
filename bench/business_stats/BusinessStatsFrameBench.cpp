// One frame (update, layout and draw list) of the whole game on the headless driver with one screen open: the
// business list, a business's manage screen and the statistics screen, which redraw from the state every frame,
// beside the work screen as the reference. The player is at level 40 with the first two businesses started.
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/BusinessManageScreen.hpp"
#include "game/ui/BusinessScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/StatsScreen.hpp"
#include "game/ui/WorkScreen.hpp"
#include "harness/HeadlessGame.hpp"

#include <benchmark/benchmark.h>
#include <functional>
#include <stdexcept>

namespace {

template <class Screen> std::function<bool()> IsOpen(Screen& screen) {
    return [&screen] { return screen.IsOpened().value_or(false); };
}

// The game playing, with the screen that `open` opens settled; `open` returns whether that screen is open.
struct Playing : Bench::HeadlessGame {
    explicit Playing(const std::function<std::function<bool()>(Quelt::MainUI&, Quelt::Gameplay&)>& open)
        : HeadlessGame(SeedSave(40, 0)) {
        RunUntilPlaying();
        Quelt::MainUI& hub = Hub();
        if (hub.GetGameplay() == nullptr) {
            throw std::runtime_error("play started without the rules");
        }
        Quelt::Gameplay& rules = *hub.GetGameplay();
        const auto& businesses = rules.GameConfiguration().Businesses();
        for (std::size_t i = 0; i < 2 && i < businesses.size(); ++i) {
            rules.StartBusiness(businesses[i]);
        }
        RunSeconds(1.0);
        const std::function<bool()> opened = open(hub, rules);
        RunSeconds(1.0);
        if (!opened()) {
            throw std::runtime_error("the screen did not open");
        }
    }
};

void BM_WorkScreenFrame(benchmark::State& state) {
    Playing game([](Quelt::MainUI& hub, Quelt::Gameplay&) {
        hub.workScreen->Open();
        return IsOpen(*hub.workScreen);
    });
    game.MeasureFrames(state);
}
BENCHMARK(BM_WorkScreenFrame)->Unit(benchmark::kMicrosecond);

void BM_BusinessListFrame(benchmark::State& state) {
    Playing game([](Quelt::MainUI& hub, Quelt::Gameplay&) {
        hub.businessScreen->Open();
        return IsOpen(*hub.businessScreen);
    });
    game.MeasureFrames(state);
}
BENCHMARK(BM_BusinessListFrame)->Unit(benchmark::kMicrosecond);

void BM_BusinessManageFrame(benchmark::State& state) {
    Playing game([](Quelt::MainUI& hub, Quelt::Gameplay& rules) {
        hub.businessManageScreen->Open(rules.GameConfiguration().Businesses().front());
        return IsOpen(*hub.businessManageScreen);
    });
    game.MeasureFrames(state);
}
BENCHMARK(BM_BusinessManageFrame)->Unit(benchmark::kMicrosecond);

void BM_StatsScreenFrame(benchmark::State& state) {
    Playing game([](Quelt::MainUI& hub, Quelt::Gameplay&) {
        hub.statsScreen->Open();
        return IsOpen(*hub.statsScreen);
    });
    game.MeasureFrames(state);
}
BENCHMARK(BM_StatsScreenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
