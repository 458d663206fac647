// The whole game on the headless application, opened on the flat (the first screen of play) with every piece
// of furniture bought: one frame of the flat (update, layout and draw list) and the same software-rendered; one
// frame of the fridge filled with every food; one rebuild of the fridge's rows (an eat-mode press); one frame
// with the tasks board open.
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/TasksListPopupScreen.hpp"
#include "harness/HeadlessGame.hpp"

#include <benchmark/benchmark.h>
#include <stdexcept>
#include <string>

namespace {

// Past the core tutorial, with the bookshelf and the three training stations bought.
std::string FurnishedSave() {
    return Bench::HeadlessGame::SeedSave(3, 320, R"(, "bookshelf_level": 1,
    "vitality_train_station_level": 1, "stamina_train_station_level": 1, "resilience_train_station_level": 1)");
}

struct AtHome : Bench::HeadlessGame {
    AtHome() : HeadlessGame(FurnishedSave()) {
        // The start-up sequence waits a little on the simulated clock before play starts.
        RunSeconds(3.0);
        hub = &Hub();
        if (hub->GetGameplay() == nullptr || !hub->homeScreen || !hub->homeScreen->IsOpened().value_or(false)) {
            throw std::runtime_error("play never opened the flat");
        }
        App().DrawFrame();
    }
    Quelt::Gameplay& Rules() const { return *hub->GetGameplay(); }

    Quelt::MainUI* hub = nullptr;
};

// The fridge open with one row per food of the game data.
struct AtFridge : AtHome {
    AtFridge() {
        Quelt::GameState& state = Rules().GameState();
        for (const Quelt::Food& food : Rules().GameConfiguration().Foods()) {
            state.FoodStorage.Add(&food, 1);
        }
        hub->homeScreen->FridgeButton()->Press();
        RunSeconds(1.0);
        if (!hub->fridgeScreen->IsOpened().value_or(false) || hub->fridgeScreen->FoodItems().empty()) {
            throw std::runtime_error("the fridge did not open with its rows");
        }
    }
};

BENCHMARK(Bench::Frames<AtHome>)->Name("BM_HomeFrameUpdateLayoutDrawList")->Unit(benchmark::kMicrosecond);

BENCHMARK(Bench::RenderedFrames<AtHome>)->Name("BM_HomeFullSoftwareRenderedFrame")->Unit(benchmark::kMillisecond);

void BM_FridgeFrameUpdateLayoutDrawList(benchmark::State& state) {
    AtFridge game;
    state.counters["rows"] = static_cast<double>(game.hub->fridgeScreen->FoodItems().size());
    game.MeasureFrames(state);
}
BENCHMARK(BM_FridgeFrameUpdateLayoutDrawList)->Unit(benchmark::kMicrosecond);

// A press on the eat-mode button: every row gets its food, stock, mode and a new eat callback.
void BM_FridgeRowsRebuild(benchmark::State& state) {
    AtFridge game;
    Quelt::FridgeScreen& fridge = *game.hub->fridgeScreen;
    for (auto _ : state) {
        fridge.toggleEatModeButton->Press();
    }
}
BENCHMARK(BM_FridgeRowsRebuild)->Unit(benchmark::kMicrosecond);

void BM_TasksBoardFrameUpdateLayoutDrawList(benchmark::State& state) {
    AtHome game;
    game.hub->homeScreen->tasksListButton->Press();
    game.RunSeconds(1.0);
    if (!game.hub->homeScreen->tasksListPopupScreen->IsOpened().value_or(false)) {
        state.SkipWithError("the tasks board did not open");
        return;
    }
    game.MeasureFrames(state);
}
BENCHMARK(BM_TasksBoardFrameUpdateLayoutDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
