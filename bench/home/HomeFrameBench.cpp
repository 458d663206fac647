// The whole game on the headless application, opened on the flat (the first screen of play) with every piece
// of furniture bought: one frame of the flat (update, layout and draw list) and the same software-rendered; one
// frame of the fridge filled with every food; one rebuild of the fridge's rows (an eat-mode press); one frame
// with the tasks board open.
#include "engine/app/Application.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/scene/GameScene.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/TasksListPopupScreen.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

using Engine::Application;

constexpr double FrameSeconds = 1.0 / 60.0;

// Past the core tutorial, with the bookshelf and the three training stations bought.
constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 3, "experience": 320, "current_job": "dishwasher", "bookshelf_level": 1,
    "vitality_train_station_level": 1, "stamina_train_station_level": 1, "resilience_train_station_level": 1,
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100}}})";

void Step(Application& application) {
    application.GetSimulatedClock()->Advance(FrameSeconds);
    application.RunFrame();
}

void RunSeconds(Application& application, double seconds) {
    for (double run = 0.0; run < seconds - 1e-9; run += FrameSeconds) {
        Step(application);
    }
}

struct AtHome {
    AtHome() {
        Engine::ApplicationOptions options;
        options.display = Engine::DisplayMode::Headless;
        options.profileFolder = profile.Path();
        options.audio = Engine::AudioMode::Keep;
        options.haptics = Engine::HapticsMode::Keep;
        options.drawEveryFrame = false;
        application = std::make_unique<Application>(options);
        application->GetPreferences().SetInt(Quelt::GameManager::PrivacyPolicyPrefsKey, 1);
        application->GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
        application->LoadScene(Quelt::GameScene::Build);
        // The start-up sequence waits a little on the simulated clock before play starts.
        RunSeconds(*application, 3.0);
        hub = application->GetScene().Find("Interface")->GetComponent<Quelt::MainUI>();
        if (hub == nullptr || hub->GetGameplay() == nullptr || !hub->homeScreen ||
            !hub->homeScreen->IsOpened().value_or(false)) {
            throw std::runtime_error("play never opened the flat");
        }
        application->DrawFrame();
    }
    Quelt::Gameplay& Rules() const { return *hub->GetGameplay(); }

    Engine::TemporaryFolder profile;
    std::unique_ptr<Application> application;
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
        RunSeconds(*application, 1.0);
        if (!hub->fridgeScreen->IsOpened().value_or(false) || hub->fridgeScreen->FoodItems().empty()) {
            throw std::runtime_error("the fridge did not open with its rows");
        }
    }
};

void BM_HomeFrameUpdateLayoutDrawList(benchmark::State& state) {
    AtHome game;
    for (auto _ : state) {
        Step(*game.application);
        benchmark::DoNotOptimize(game.application->GetInterface().GetDrawList());
    }
}
BENCHMARK(BM_HomeFrameUpdateLayoutDrawList)->Unit(benchmark::kMicrosecond);

void BM_HomeFullSoftwareRenderedFrame(benchmark::State& state) {
    AtHome game;
    for (auto _ : state) {
        Step(*game.application);
        game.application->DrawFrame();
    }
}
BENCHMARK(BM_HomeFullSoftwareRenderedFrame)->Unit(benchmark::kMillisecond);

void BM_FridgeFrameUpdateLayoutDrawList(benchmark::State& state) {
    AtFridge game;
    state.counters["rows"] = static_cast<double>(game.hub->fridgeScreen->FoodItems().size());
    for (auto _ : state) {
        Step(*game.application);
        benchmark::DoNotOptimize(game.application->GetInterface().GetDrawList());
    }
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
    RunSeconds(*game.application, 1.0);
    if (!game.hub->homeScreen->tasksListPopupScreen->IsOpened().value_or(false)) {
        state.SkipWithError("the tasks board did not open");
        return;
    }
    for (auto _ : state) {
        Step(*game.application);
        benchmark::DoNotOptimize(game.application->GetInterface().GetDrawList());
    }
}
BENCHMARK(BM_TasksBoardFrameUpdateLayoutDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
