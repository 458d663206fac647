// The whole game on the headless application with the food shop open (reached by a tap on the bottom bar's
// Shop button): one frame (update, layout and draw list), the same with the software-rendered picture, and one
// purchase with the redraw of every row it causes.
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
#include "game/ui/MainUI.hpp"
#include "game/ui/ShopFoodScreen.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

namespace {

using Engine::Application;

constexpr double FrameSeconds = 1.0 / 60.0;

// Past the core tutorial, rested and fed, with the money to buy for a long while.
constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 3, "experience": 320, "current_job": "dishwasher",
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

struct OnFoodShop {
    OnFoodShop() {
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
        if (hub == nullptr || hub->GetGameplay() == nullptr) {
            throw std::runtime_error("play never started");
        }
        Engine::SceneObject* shop = application->GetScene().Find("Interface/BottomBar/Panel/Shop");
        if (shop == nullptr || !application->GetInterface().TapObject(*shop)) {
            throw std::runtime_error("the shop button could not be tapped");
        }
        RunSeconds(*application, 1.0);
        if (!hub->shopFoodScreen || !hub->shopFoodScreen->IsOpened().value_or(false)) {
            throw std::runtime_error("the food shop did not open");
        }
        application->DrawFrame();
    }
    Engine::TemporaryFolder profile;
    std::unique_ptr<Application> application;
    Quelt::MainUI* hub = nullptr;
};

void BM_FoodShopFrameUpdateLayoutDrawList(benchmark::State& state) {
    OnFoodShop game;
    for (auto _ : state) {
        Step(*game.application);
        benchmark::DoNotOptimize(game.application->GetInterface().GetDrawList());
    }
}
BENCHMARK(BM_FoodShopFrameUpdateLayoutDrawList)->Unit(benchmark::kMicrosecond);

void BM_FoodShopFullSoftwareRenderedFrame(benchmark::State& state) {
    OnFoodShop game;
    for (auto _ : state) {
        Step(*game.application);
        game.application->DrawFrame();
    }
}
BENCHMARK(BM_FoodShopFullSoftwareRenderedFrame)->Unit(benchmark::kMillisecond);

// A press on the first food's buy button: the rules' checks, the purchase and the redraw of every row. The
// bought food is eaten away between presses (untimed) so the fridge never fills.
void BM_FoodShopPurchase(benchmark::State& state) {
    OnFoodShop game;
    Quelt::Gameplay& rules = *game.hub->GetGameplay();
    Quelt::ShopItem& row = *game.hub->shopFoodScreen->FoodItems().at(0);
    const Quelt::Food& food = rules.GameConfiguration().Foods().at(0);
    rules.GameState().Money = Quelt::BigRational(1000);
    Step(*game.application); // the shop notices the money and enables its rows
    for (auto _ : state) {
        rules.GameState().Money = Quelt::BigRational(1000);
        row.buyButton->Press();
        state.PauseTiming();
        if (rules.GameState().FoodStorage.GetAmount(&food) != 1) {
            state.SkipWithError("a press did not buy exactly one");
            break;
        }
        rules.GameState().FoodStorage.Remove(&food, 1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FoodShopPurchase)->Unit(benchmark::kMicrosecond);

} // namespace
