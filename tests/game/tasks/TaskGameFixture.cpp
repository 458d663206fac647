/*
 * Starts the game for each task test in a fixed order: rules object and clock, configuration, the
 * task table built from both, then StartGameplay with the finished configuration.
 */
#include "TaskGameFixture.hpp"

#include "game/tasks/TaskDefinitionsBuilder.hpp"

namespace Quelt::Testing {

const SheetsData& TaskGameTest::Sheets() {
    // Loaded at first use, then shared by later tests.
    static const SheetsData sheets = SheetsData::LoadShipped();
    return sheets;
}

void TaskGameTest::SetUp() {
    gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Gameplay>();
    gameplay->SetUtcClock([this] { return now; });
    configuration = Sheets().BuildGameConfiguration();
    configuration->SetTasks(TaskDefinitionsBuilder::GetTasksDefinitions(Sheets().Tasks, *configuration, *gameplay));
    gameplay->StartGameplay(configuration);
}

} // namespace Quelt::Testing
