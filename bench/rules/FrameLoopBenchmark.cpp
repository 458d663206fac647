// The rules object's frame loop in a busy late game: six started businesses, a filled deposit
// and 200 stock-history entries, on the shipped game data. Every frame credits the income,
// pays the interest and checks the history's front; the unlock check runs at most every half
// second of unscaled time.

#include "engine/testing/HeadlessDriver.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

using Quelt::BigRational;

class BusyGame {
public:
    explicit BusyGame(double frameSeconds) : driver({}, frameSeconds), frameSeconds(frameSeconds) {
        gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Quelt::Gameplay>();
        gameplay->SetUtcClock([this] { return now; });
        gameplay->StartGameplay(Quelt::SheetsData::LoadShipped().BuildGameConfiguration());
        Quelt::GameState& state = gameplay->GameState();
        const auto& businesses = gameplay->GameConfiguration().Businesses();
        for (std::size_t i = 0; i < 6 && i < businesses.size(); ++i) {
            gameplay->StartBusiness(businesses[i]);
            state.BusinessesOwnedLocations.SetValue(&businesses[i], 7);
            state.BusinessesOwnedEmployees.SetValue(&businesses[i], 9);
        }
        state.Level = 60;
        state.Money = BigRational("123456789012.345");
        state.DepositedMoney = BigRational("98765432109876.5");
        state.DepositLevel = 8;
        const Quelt::Stock* stock = &gameplay->GameConfiguration().Stocks().front();
        for (int i = 0; i < 100; ++i) {
            // Recent trades: none is old enough to be pruned, so each frame tests the fronts only.
            state.StockBuyHistory.emplace_back(stock, Engine::Decimal(i));
            state.StockSellHistory.emplace_back(stock, Engine::Decimal(i));
        }
    }

    void Frame() {
        now = now.AddSeconds(frameSeconds);
        driver.RunFrame();
    }
    // The frame loop alone, a frame's time later; the runtime's clocks stand still.
    void FrameLoopOnly() {
        now = now.AddSeconds(frameSeconds);
        gameplay->RunFrameLoop();
    }

    Quelt::Gameplay& Rules() { return *gameplay; }

private:
    Engine::DateTime now = Engine::DateTime(2030, 1, 1);
    Engine::HeadlessDriver driver;
    double frameSeconds;
    Quelt::Gameplay* gameplay = nullptr;
};

// A scene frame at 60 frames a second: the rules' own work plus the runtime's frame around it.
void FrameAtSixtyFramesPerSecond(benchmark::State& benchmarkState) {
    BusyGame game(1.0 / 60.0);
    for (auto _ : benchmarkState) {
        game.Frame();
    }
    benchmark::DoNotOptimize(game.Rules().GameState().Money);
}
BENCHMARK(FrameAtSixtyFramesPerSecond)->Unit(benchmark::kMicrosecond);

// The frame loop alone, a sixtieth of a second apart: income, pruning and interest. The
// runtime's clocks stand still, so the unlock check does not run.
void FrameLoopWithoutUnlockCheck(benchmark::State& benchmarkState) {
    BusyGame game(1.0 / 60.0);
    game.Frame();
    for (auto _ : benchmarkState) {
        game.FrameLoopOnly();
    }
    benchmark::DoNotOptimize(game.Rules().GameState().Money);
}
BENCHMARK(FrameLoopWithoutUnlockCheck)->Unit(benchmark::kMicrosecond);

// An empty scene's frame: what the runtime costs around the rules.
void EmptySceneFrame(benchmark::State& benchmarkState) {
    Engine::HeadlessDriver driver;
    for (auto _ : benchmarkState) {
        driver.RunFrame();
    }
}
BENCHMARK(EmptySceneFrame)->Unit(benchmark::kMicrosecond);

// Frames more than half a second apart: every one runs the unlock check over all jobs,
// businesses and educations.
void FrameWithUnlockCheck(benchmark::State& benchmarkState) {
    BusyGame game(0.6);
    for (auto _ : benchmarkState) {
        game.Frame();
    }
    benchmark::DoNotOptimize(game.Rules().GameState().Money);
}
BENCHMARK(FrameWithUnlockCheck)->Unit(benchmark::kMicrosecond);

} // namespace
