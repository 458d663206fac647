// The save of a late game on the shipped data: every table of the progress record touched, 40 offered
// tasks, long trade histories and money of 30 digits. Measures building and storing the document (the
// preference store flushes to its SQLite file), loading it back into a fresh record, and reports the
// document's size.

#include "engine/files/TemporaryFolder.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/tasks/GameTask.hpp"
#include "game/tasks/GameTaskDefinition.hpp"
#include "game/tasks/TaskDefinitionsBuilder.hpp"

#include <benchmark/benchmark.h>
#include <memory>
#include <string>

namespace {

using Quelt::BigRational;
using Quelt::GameState;
using Quelt::SaveSystem::GameSaveSystem;

// Times saving a large late-game record and loading it back. The constructor starts play on a
// headless scene with the shipped sheets and fills the live record. SaveLateGame then writes that
// record again and again, while LoadLateGame saves it once and reads the document into a new
// record on each pass. Both use one save system over a preference store in a temporary folder, so
// the load benchmark has to save before its loop starts.
class LateGame {
public:
    static constexpr std::size_t TaskCount = 40;
    static constexpr int TradesPerHistory = 200;

    LateGame() {
        gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Quelt::Gameplay>();
        // The clock is fixed, so game time does not move between passes or runs.
        gameplay->SetUtcClock([] { return Engine::DateTime(2026, 4, 2, 9, 15); });
        configuration = Sheets().BuildGameConfiguration();
        // Building the definitions takes the rules object as well as the configuration, so the
        // component has to exist by now. They are set before play starts, and Fill reads them from
        // the same configuration afterwards.
        configuration->SetTasks(
            Quelt::TaskDefinitionsBuilder::GetTasksDefinitions(Sheets().Tasks, *configuration, *gameplay));
        gameplay->StartGameplay(configuration);
        saves = &driver.GetScene().CreateObject("Saves").AddComponent<GameSaveSystem>(store);
        Fill(gameplay->GameState());
    }

    // The record to load into is separate from the live one, which stays as the source of the
    // save. The configuration must hold at least five stats, and they are passed on in its own
    // order.
    std::unique_ptr<GameState> FreshRecord() const {
        const auto stats = configuration->AllCharacterStats();
        return std::make_unique<GameState>(stats[0], stats[1], stats[2], stats[3], stats[4]);
    }

    // Loaded on the first call and kept for the whole process. The library may run a benchmark
    // function several times to settle its iteration count, and each new LateGame then reuses the
    // sheets.
    static const Quelt::SheetsData& Sheets() {
        static const Quelt::SheetsData sheets = Quelt::SheetsData::LoadShipped();
        return sheets;
    }

    // The order of these members matters: the store is built on the folder's path, and destruction
    // runs in reverse, so the driver goes before the store and the store before the folder.
    Engine::TemporaryFolder folder;
    Engine::PreferenceStore store{folder.Path()};
    Engine::HeadlessDriver driver;
    Quelt::Gameplay* gameplay = nullptr;
    // Fill keys the record's tables by the addresses of objects inside this configuration. A
    // second configuration built from the same sheets would have other addresses and would not
    // match those keys.
    std::shared_ptr<Quelt::GameConfiguration> configuration;
    GameSaveSystem* saves = nullptr;

private:
    void Fill(GameState& s) const {
        const Quelt::GameConfiguration& c = *configuration;
        // Thirty digits, four of them after the point: 12345678901234567890123456.7890.
        const BigRational big("123456789012345678901234567890", 4);
        s.Money = big;
        s.TotalEarnedMoney = big * BigRational(7);
        s.DepositedMoney = big;
        s.UnresolvedDeathPenaltyMoney = BigRational("12345.67");
        s.CoreTutorialFinished = true;
        s.Level = 87;
        s.Experience = 123456789;
        // Emptied first, so that the loop below alone decides the count and ends at exactly
        // TaskCount, the number LoadLateGame checks for.
        s.Tasks.clear();
        const auto& definitions = c.TasksDefinitions();
        // Goes round the definitions until the list is full: with 15 of them, task 15 would use
        // definition 0 again. An empty table ends the loop at once, which also keeps the remainder
        // from dividing by zero.
        for (std::size_t i = 0; s.Tasks.size() < TaskCount && !definitions.empty(); ++i) {
            s.Tasks.push_back(definitions[i % definitions.size()]->CreateTask());
        }
        for (Quelt::TaskCategory category : Quelt::AllTaskCategories) {
            s.CompletedTasksPerCategory.SetValue(category, 250);
            s.TaskCategoryAllowedRefresh.SetValue(category, true);
        }
        for (const Quelt::Stock& stock : c.Stocks()) {
            // A share count is a whole number, so it takes the money's digits without the point,
            // far beyond what 64 bits hold.
            s.OwnedStockShares.SetValue(&stock, Engine::BigInteger(big.UnscaledValue()));
            s.TotalStocksBoughtValue.SetValue(&stock, big);
        }
        // The trades go round the stocks, so there must be at least one. Dividing by eight gives
        // values with up to three decimals: buys run from 125 to 149.875, sells from 250 to
        // 274.875.
        for (int i = 0; i < TradesPerHistory; ++i) {
            const Quelt::Stock& stock = c.Stocks()[static_cast<std::size_t>(i) % c.Stocks().size()];
            s.StockBuyHistory.emplace_back(&stock, Engine::Decimal(1000 + i) / Engine::Decimal(8));
            s.StockSellHistory.emplace_back(&stock, Engine::Decimal(2000 + i) / Engine::Decimal(8));
        }
        for (const Quelt::Food& food : c.Foods()) {
            s.FoodStorage.Add(&food, 99);
        }
        for (const Quelt::Book& book : c.Books()) {
            s.BooksStorage.Add(&book, 3);
            s.SetBookProgress(&book, 5);
        }
        for (const Quelt::Transport& transport : c.Transports()) {
            s.AddTransport(&transport);
        }
        for (const Quelt::Education& education : c.Educations()) {
            s.EducationsDegreeLevels.SetValue(&education, 4);
            s.EducationsExperiences.SetValue(&education, 1234);
            s.EducationsStartedState.SetValue(&education, true);
        }
        for (const Quelt::Business& business : c.Businesses()) {
            s.BusinessesStarted.SetValue(&business, true);
            s.BusinessesOwnedLocations.SetValue(&business, 40);
            s.BusinessesOwnedEmployees.SetValue(&business, 400);
            s.BusinessesLevels.SetValue(&business, 12);
            s.BusinessesBusinessPoints.SetValue(&business, 99999);
            s.BusinessesTotalEarned.SetValue(&business, big);
        }
        // Larger than 32 bits can hold, so the saved number has to keep its 64-bit width.
        s.LifeGems = std::int64_t{9000000000};
        s.PrestigeLevel = 5;
    }
};

void SaveLateGame(benchmark::State& state) {
    LateGame game;
    for (auto _ : state) {
        game.saves->Save(game.gameplay->GameState());
    }
    // Read back after the loop, so the lookup is not timed; this is the document of the last pass.
    const std::size_t bytes = game.store.GetString(GameSaveSystem::PrefsKey).size();
    state.counters["document_bytes"] = static_cast<double>(bytes);
    state.SetLabel(std::to_string(game.gameplay->GameState().Tasks.size()) + " tasks, " + std::to_string(bytes) +
                   " bytes");
}
BENCHMARK(SaveLateGame)->Unit(benchmark::kMicrosecond);

void LoadLateGame(benchmark::State& state) {
    LateGame game;
    game.saves->Save(game.gameplay->GameState());
    for (auto _ : state) {
        // Making the empty record is left out of the time, which covers the load and the check
        // after it.
        state.PauseTiming();
        std::unique_ptr<GameState> record = game.FreshRecord();
        state.ResumeTiming();
        // Reset on each pass, so an earlier success cannot hide a failed load.
        bool loaded = false;
        game.saves->LoadInto(*record, *game.configuration, loaded, false);
        // The flag alone would not show a shortened task list, so the count is compared too.
        // SkipWithError does not leave the loop by itself, hence the break.
        if (!loaded || record->Tasks.size() != LateGame::TaskCount) {
            state.SkipWithError("the late game did not load back whole");
            break;
        }
        // Destroyed here while the timer is paused; at the end of the scope its cost would count
        // as loading time.
        state.PauseTiming();
        record.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(LoadLateGame)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
