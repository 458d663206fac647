// The daily tasks on the shipped game data: building the task table from its rows, a daily and
// an ad renewal, and the task list's saved form (every template offered at once, written to JSON
// text and read back).

#include "engine/json/JsonValue.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/tasks/DailyTasks.hpp"
#include "game/tasks/GameTaskConverter.hpp"
#include "game/tasks/GameplayTasks.hpp"
#include "game/tasks/TaskDefinitionsBuilder.hpp"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Runs the daily task code on a headless game with the shipped sheets. Each benchmark builds its
// own TaskGame, whose constructor makes the task table and starts play, and then times table
// building, renewal or the saved form against that game.
class TaskGame {
public:
    TaskGame() {
        gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Quelt::Gameplay>();
        // The clock reads the member through this, so changing now moves the game's time. The
        // object must therefore stay where it was built.
        gameplay->SetUtcClock([this] { return now; });
        configuration = Sheets().BuildGameConfiguration();
        configuration->SetTasks(
            Quelt::TaskDefinitionsBuilder::GetTasksDefinitions(Sheets().Tasks, *configuration, *gameplay));
        gameplay->StartGameplay(configuration);
    }

    static const Quelt::SheetsData& Sheets() {
        static const Quelt::SheetsData sheets = Quelt::SheetsData::LoadShipped();
        return sheets;
    }

    Engine::HeadlessDriver driver;
    Quelt::Gameplay* gameplay = nullptr;
    std::shared_ptr<Quelt::GameConfiguration> configuration;
    Engine::DateTime now{2026, 4, 2, 9, 15};
};

void BuildTaskTable(benchmark::State& state) {
    TaskGame game;
    for (auto _ : state) {
        // Builds a further table beside the one the configuration already holds; the game's own
        // table is left alone. Freeing the result is part of the time.
        auto definitions = Quelt::TaskDefinitionsBuilder::GetTasksDefinitions(TaskGame::Sheets().Tasks,
                                                                              *game.configuration, *game.gameplay);
        benchmark::DoNotOptimize(definitions);
    }
    state.SetLabel(std::to_string(TaskGame::Sheets().Tasks.size()) + " rows");
}
BENCHMARK(BuildTaskTable);

void DailyAndAdRenewal(benchmark::State& state) {
    TaskGame game;
    for (auto _ : state) {
        // Half a day per pass: 09:15, 21:15, then 09:15 on the next date, so every second pass
        // enters a new day.
        game.now = game.now.AddHours(12);
        Quelt::GameplayTasks::RestartDailyTasks(*game.gameplay);
        Quelt::GameplayTasks::RestartAdTask(*game.gameplay);
    }
}
BENCHMARK(DailyAndAdRenewal);

void TaskListSavedForm(benchmark::State& state) {
    TaskGame game;
    // Fills the live list once, outside the timing.
    Quelt::GameplayTasks::DebugTestTasks(*game.gameplay);
    std::size_t bytes = 0;
    for (auto _ : state) {
        // One pass is the full round trip: list to JSON, JSON to text, text parsed, tasks rebuilt.
        // The result goes into a local list, so each pass starts from the same live tasks.
        const std::string text = Quelt::GameTaskConverter::WriteList(game.gameplay->GameState().Tasks).Dump();
        auto tasks = Quelt::GameTaskConverter::ReadList(Engine::JsonValue::Parse(text), *game.gameplay);
        bytes = text.size();
        benchmark::DoNotOptimize(tasks);
    }
    state.SetLabel(std::to_string(game.gameplay->GameState().Tasks.size()) + " tasks, " + std::to_string(bytes) +
                   " bytes");
}
BENCHMARK(TaskListSavedForm);

} // namespace

BENCHMARK_MAIN();
