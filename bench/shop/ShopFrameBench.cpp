// The whole game on the headless application with the food shop open (reached by a tap on the bottom bar's
// Shop button): one frame (update, layout and draw list), the same with the software-rendered picture, and one
// purchase with the redraw of every row it causes.
#include "game/gameplay/Gameplay.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "harness/HeadlessGame.hpp"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// Past the core tutorial, rested and fed, on the food shop.
struct OnFoodShop : Bench::HeadlessGame {
    OnFoodShop() : HeadlessGame(SeedSave(3, 320)) {
        // The start-up sequence waits a little on the simulated clock before play starts.
        RunSeconds(3.0);
        hub = &Hub();
        if (hub->GetGameplay() == nullptr) {
            throw std::runtime_error("play never started");
        }
        Tap("Interface/BottomBar/Panel/Shop");
        if (!hub->shopFoodScreen || !hub->shopFoodScreen->IsOpened().value_or(false)) {
            throw std::runtime_error("the food shop did not open");
        }
        App().DrawFrame();
    }
    Quelt::MainUI* hub = nullptr;
};

BENCHMARK(Bench::Frames<OnFoodShop>)->Name("BM_FoodShopFrameUpdateLayoutDrawList")->Unit(benchmark::kMicrosecond);

BENCHMARK(Bench::RenderedFrames<OnFoodShop>)
    ->Name("BM_FoodShopFullSoftwareRenderedFrame")
    ->Unit(benchmark::kMillisecond);

// A press on the first food's buy button: the rules' checks, the purchase and the redraw of every row. The
// bought food is eaten away between presses (untimed) so the fridge never fills.
void BM_FoodShopPurchase(benchmark::State& state) {
    OnFoodShop game;
    Quelt::Gameplay& rules = *game.hub->GetGameplay();
    Quelt::ShopItem& row = *game.hub->shopFoodScreen->FoodItems().at(0);
    const Quelt::Food& food = rules.GameConfiguration().Foods().at(0);
    rules.GameState().Money = Quelt::BigRational(1000);
    game.Step(); // the shop notices the money and enables its rows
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
