/*
 * Times the loading of the shipped sheets by itself and together with the build of the
 * configuration, so the difference between the two results is the cost of the build.
 */
#include "game/data/SheetsData.hpp"
#include "game/data/ShippedDataAsset.hpp"

#include <benchmark/benchmark.h>

namespace {

// What start-up pays for the game data: read the compiled-in asset and build the configuration.
void LoadAssetAndBuildConfiguration(benchmark::State& state) {
    for (auto _ : state) {
        const Quelt::SheetsData sheets = Quelt::SheetsData::LoadShipped();
        auto configuration = sheets.BuildGameConfiguration();
        benchmark::DoNotOptimize(configuration);
    }
    // Asked once after the loop, so reading the size adds nothing to the measured time.
    state.counters["asset_bytes"] = static_cast<double>(Quelt::ShippedDataAsset::Text().size());
}
BENCHMARK(LoadAssetAndBuildConfiguration)->Unit(benchmark::kMillisecond);

void LoadAssetOnly(benchmark::State& state) {
    for (auto _ : state) {
        Quelt::SheetsData sheets = Quelt::SheetsData::LoadShipped();
        benchmark::DoNotOptimize(sheets);
    }
}
BENCHMARK(LoadAssetOnly)->Unit(benchmark::kMillisecond);

} // namespace
