// The bank tab of the whole game on the headless application, with the shipped stocks and market time: the
// invest screen's redraw (the chart's 1000 price samples, the drop-down of every stock, the holdings and the
// trade buttons) with new samples, as once every real second while the screen is shown, and within the same
// second; a frame of the invest screen and one of the deposit screen (update, layout and draw list).
#include "game/ui/DepositScreen.hpp"
#include "game/ui/InvestScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "harness/HeadlessGame.hpp"

#include <benchmark/benchmark.h>
#include <stdexcept>

namespace {

// A player past the core tutorial with money to trade and some of it deposited, on the invest screen.
class BankTab : public Bench::HeadlessGame {
public:
    BankTab()
        : HeadlessGame(SeedSave(3, 320, R"(, "money": {"unscaledValueStr": "250000", "scale": 0},
    "deposited_money": {"unscaledValueStr": "40000", "scale": 0})")) {
        RunUntilPlaying();
        RunSeconds(1.0);
        Tap("Interface/BottomBar/Panel/Bank");
        mainUI = &Hub();
        if (!mainUI->investScreen || !mainUI->investScreen->IsOpened().value_or(false)) {
            throw std::runtime_error("the invest screen did not open");
        }
        App().DrawFrame();
    }

    Quelt::MainUI* mainUI = nullptr;
};

// A redraw with new samples, as each market second brings: the time frame button moves on to the next frame.
void BM_InvestScreenRedrawWithNewSamples(benchmark::State& state) {
    BankTab bank;
    for (auto _ : state) {
        bank.mainUI->investScreen->timeFrameButton->Press();
    }
}
BENCHMARK(BM_InvestScreenRedrawWithNewSamples)->Unit(benchmark::kMicrosecond);

// A redraw within the same market second (a chosen amount, a trade): the samples are reused.
void BM_InvestScreenRedrawSameSecond(benchmark::State& state) {
    BankTab bank;
    for (auto _ : state) {
        bank.mainUI->investScreen->UpdateUI();
    }
}
BENCHMARK(BM_InvestScreenRedrawSameSecond)->Unit(benchmark::kMicrosecond);

BENCHMARK(Bench::Frames<BankTab>)->Name("BM_InvestScreenFrameUpdateLayoutDrawList")->Unit(benchmark::kMicrosecond);

void BM_DepositScreenFrameUpdateLayoutDrawList(benchmark::State& state) {
    BankTab bank;
    bank.Tap("Interface/Screens/BankTabs/DepositTab");
    bank.MeasureFrames(state);
}
BENCHMARK(BM_DepositScreenFrameUpdateLayoutDrawList)->Unit(benchmark::kMicrosecond);

} // namespace
