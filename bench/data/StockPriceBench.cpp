// The price model as the invest screen asks it: one chart of 1000 samples spread over a time frame that ends at
// the market hour of a month of play, for one shipped stock, and single prices at scattered hours.
#include "engine/numeric/Decimal.hpp"
#include "game/data/SheetsData.hpp"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using Engine::Decimal;

constexpr int ChartSamples = 1000;

const Quelt::Stock& ShippedStock() {
    static const std::vector<Quelt::Stock> stocks = Quelt::SheetsData::LoadShipped().GetStocks();
    return stocks.front();
}

// The chart's sample hours: hour + s / n x hours for s = 1 - n ... 0, made as the screen makes them.
std::vector<Decimal> ChartHours(const Decimal& hours) {
    const Decimal now = Decimal(30 * 24 * 3600) / Decimal(3600) * Decimal::FromFloat(24.0f);
    const Decimal n(ChartSamples);
    std::vector<Decimal> result;
    result.reserve(ChartSamples);
    for (int s = 1 - ChartSamples; s <= 0; ++s) {
        result.push_back(now + Decimal(s) / n * hours);
    }
    return result;
}

// One chart's prices; the argument is the time frame in market hours (a day, a week, a month).
void BM_StockChartPrices(benchmark::State& state) {
    const Quelt::Stock& stock = ShippedStock();
    const std::vector<Decimal> hours = ChartHours(Decimal(static_cast<long long>(state.range(0))));
    for (auto _ : state) {
        for (const Decimal& hour : hours) {
            benchmark::DoNotOptimize(stock.GetPrice(hour));
        }
    }
    state.SetItemsProcessed(state.iterations() * ChartSamples);
}
BENCHMARK(BM_StockChartPrices)->Arg(24)->Arg(168)->Arg(720)->Unit(benchmark::kMillisecond);

// A price at a whole market hour, as a trade or a drop-down label asks it.
void BM_StockPriceAtWholeHour(benchmark::State& state) {
    const Quelt::Stock& stock = ShippedStock();
    long long hour = 17280;
    for (auto _ : state) {
        benchmark::DoNotOptimize(stock.GetPrice(Decimal(hour)));
        hour = hour < 20000 ? hour + 1 : 17280;
    }
}
BENCHMARK(BM_StockPriceAtWholeHour)->Unit(benchmark::kMicrosecond);

} // namespace
