/*
 * Runs the manager's task check on the shipped sheets and shows that each kind of task survives a
 * save followed by a load. The fixture puts the manager, the rules object and the save system on
 * one scene object and joins them through the manager's pointers, over a preference store in a
 * temporary folder. The first test starts play, calls DebugTestTasks, then compares the state with
 * the task definitions, the log and the stored text. The second calls it without StartGameplay and
 * expects one logged error and an empty store.
 */
#include "engine/files/TemporaryFolder.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/tasks/GameTask.hpp"
#include "game/tasks/GameTaskDefinition.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using Quelt::GameManager;
using Quelt::Gameplay;
using Quelt::SaveSystem::GameSaveSystem;

// The sheets are loaded on the first call and shared as const by the tests in this process, so no
// test pays for a second load or can alter them for another.
const Quelt::SheetsData& Sheets() {
    static const Quelt::SheetsData sheets = Quelt::SheetsData::LoadShipped();
    return sheets;
}

// The shipped game started over an empty store, every task kind in its table.
class GameManagerDebugTasksTest : public ::testing::Test {
protected:
    GameManagerDebugTasksTest() {
        Engine::SceneObject& root = driver.GetScene().CreateObject("GameManager");
        manager = &root.AddComponent<GameManager>();
        gameplay = &root.AddComponent<Gameplay>();
        saves = &root.AddComponent<GameSaveSystem>(store);
        manager->sheetsData = &Sheets();
        manager->gameplay = gameplay;
        manager->saveSystem = saves;
    }

    Quelt::GameState& State() { return gameplay->GameState(); }

    // The folder must stay declared before the store, which takes its path while being built;
    // members are also destroyed in reverse, so the store goes first.
    Engine::TemporaryFolder folder;
    Engine::PreferenceStore store{folder.Path()};
    Engine::HeadlessDriver driver;
    GameManager* manager = nullptr;
    Gameplay* gameplay = nullptr;
    GameSaveSystem* saves = nullptr;
};

TEST_F(GameManagerDebugTasksTest, EveryTaskKindIsSavedAndReadBackIntoTheSameRecord) {
    manager->StartGameplay();
    State().Money = Quelt::BigRational(5);
    manager->SaveData(); // an older document, which the check must not bring back
    State().Money = Quelt::BigRational(1234);
    const Engine::LogCapture log;

    manager->DebugTestTasks();

    const auto& definitions = gameplay->GameConfiguration().TasksDefinitions();
    // This has to be an ASSERT: the loop below indexes Tasks with positions taken from the
    // definitions, so a shorter list would be read past its end.
    ASSERT_EQ(State().Tasks.size(), definitions.size());
    std::set<std::string> kinds;
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        SCOPED_TRACE(definitions[i]->Description);
        const Quelt::GameTask& task = *State().Tasks[i];
        EXPECT_EQ(task.ID(), definitions[i]->ID);
        EXPECT_EQ(task.Description(), definitions[i]->Description);
        EXPECT_EQ(task.Category(), definitions[i]->Category);
        EXPECT_EQ(task.TaskImplementation().Type(), definitions[i]->ID);
        EXPECT_FALSE(task.Claimed);
        kinds.insert(task.TaskImplementation().Type());
    }
    // The set drops repeats, so two definitions of one kind count once; a new kind in the shipped
    // table means a new number here.
    EXPECT_EQ(kinds.size(), 16u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(Engine::LogLevel::Exception), 0u);
    EXPECT_EQ(State().Money, Quelt::BigRational(1234));

    // The stored document holds every task's record.
    const std::string stored = store.GetString(GameSaveSystem::PrefsKey);
    for (const std::string& kind : kinds) {
        // The search is textual, including the single space after the colon, so a change in how
        // the document is laid out fails here even when the records are right.
        EXPECT_NE(stored.find("\"Type\": \"" + kind + "\""), std::string::npos) << kind;
    }

    // The tasks read back listen to the rules object again.
    gameplay->PerformWork(gameplay->GameConfiguration().Jobs().front());
    int counted = 0;
    for (const auto& task : State().Tasks) {
        if (task->TaskImplementation().Type() == "work_x_times") {
            EXPECT_GT(task->Progress(), 0.0f) << task->Description();
            ++counted;
        }
    }
    // Without this count the loop would pass with no work_x_times task at all.
    EXPECT_GT(counted, 0);
}

TEST_F(GameManagerDebugTasksTest, BeforePlayStartsNothingIsSavedOrLoaded) {
    const Engine::LogCapture log;
    manager->DebugTestTasks();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "DebugTestTasks needs a started game"));
    EXPECT_FALSE(store.HasKey(GameSaveSystem::PrefsKey));
}

} // namespace
