/*
 * Drives the manager directly, without running frames, to check how it starts, loads, saves and
 * erases a game. Each SceneLoad stands for one launch with its own driver and components, while
 * the preference store belongs to the fixture and carries progress from one launch to the next.
 * StartGameplay is the gate: it needs the manager's references, reads any stored document, and
 * must have run before SaveData writes anything.
 */
#include "game/manager/GameManager.hpp"

#include "engine/files/TemporaryFolder.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "game/data/SheetsData.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/save_system/GameSaveSystem.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Quelt::GameManager;
using Quelt::Gameplay;
using Quelt::SaveSystem::GameSaveSystem;

const Quelt::SheetsData& Sheets() {
    static const Quelt::SheetsData sheets = Quelt::SheetsData::LoadShipped();
    return sheets;
}

// One scene load: a manager wired to a rules object and a save system over the shared store.
struct SceneLoad {
    // The store is taken by reference and has to outlive this object; in these tests the fixture
    // owns it, so it survives each scene.
    explicit SceneLoad(Engine::PreferenceStore& store) {
        Engine::SceneObject& root = driver.GetScene().CreateObject("GameManager");
        manager = &root.AddComponent<GameManager>();
        gameplay = &root.AddComponent<Gameplay>();
        saves = &root.AddComponent<GameSaveSystem>(store);
        manager->sheetsData = &Sheets();
        manager->gameplay = gameplay;
        manager->saveSystem = saves;
    }

    Engine::HeadlessDriver driver;
    GameManager* manager = nullptr;
    Gameplay* gameplay = nullptr;
    GameSaveSystem* saves = nullptr;
};

class GameManagerTest : public ::testing::Test {
protected:
    Engine::TemporaryFolder folder;
    Engine::PreferenceStore store{folder.Path()};
};

TEST_F(GameManagerTest, StartGameplayAttachesTheTaskTableAndStartsTheRulesObject) {
    SceneLoad scene(store);
    scene.manager->StartGameplay();
    ASSERT_TRUE(scene.gameplay->Started());
    EXPECT_FALSE(scene.gameplay->GameConfiguration().TasksDefinitions().empty());
    // The job count is compared with the sheet itself, so adding a shipped job does not break the
    // test.
    EXPECT_EQ(scene.gameplay->GameConfiguration().Jobs().size(), Sheets().Jobs.size());
    EXPECT_FALSE(scene.gameplay->GameState().Tasks.empty());
}

TEST_F(GameManagerTest, StartGameplayLoadsTheStoredProgress) {
    // A hand-written document is planted before the scene exists, because progress is read during
    // StartGameplay. Its job is a text key, and the loaded state must hold the same job that
    // FindJob returns for that key.
    store.SetString(GameSaveSystem::PrefsKey,
                    R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true, "level": 7,
                        "current_job": "barista"}})");
    SceneLoad scene(store);
    scene.manager->StartGameplay();
    EXPECT_EQ(scene.gameplay->GameState().Level, 7);
    EXPECT_EQ(scene.gameplay->GameState().Job, scene.gameplay->GameConfiguration().FindJob("barista"));
}

TEST_F(GameManagerTest, SaveDataBeforeTheRulesObjectIsSetOrStartedDoesNothing) {
    SceneLoad scene(store);
    // Two refusals are checked in turn, first with no rules object and then with one that has not
    // started. The store has to stay empty through both before the same call is shown to write
    // after StartGameplay.
    scene.manager->gameplay = nullptr;
    scene.manager->SaveData();
    scene.manager->gameplay = scene.gameplay;
    scene.manager->SaveData();
    EXPECT_FALSE(store.HasKey(GameSaveSystem::PrefsKey));
    scene.manager->StartGameplay();
    scene.manager->SaveData();
    EXPECT_TRUE(store.HasKey(GameSaveSystem::PrefsKey));
}

TEST_F(GameManagerTest, AfterClearSaveDataTheNextSceneLoadBeginsAFreshGame) {
    {
        // The inner scopes end one scene before the next begins, so level 9 can reach the second
        // scene only through the store.
        SceneLoad first(store);
        first.manager->StartGameplay();
        first.gameplay->MarkTutorialFinished();
        first.gameplay->GameState().SetLevel(9);
        first.manager->SaveData();
    }
    {
        SceneLoad second(store);
        second.manager->StartGameplay();
        EXPECT_EQ(second.gameplay->GameState().Level, 9);
        // The capture begins after the second start, just before the call whose message it checks.
        const Engine::LogCapture log;
        second.manager->ClearSaveData();
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Cleared prefs key: brindlewood_save_file"));
    }
    SceneLoad third(store);
    third.manager->StartGameplay();
    // Level 1 instead of 9, and a tutorial that is unfinished again, show that the whole document
    // went and not just one value.
    EXPECT_EQ(third.gameplay->GameState().Level, 1);
    EXPECT_FALSE(third.gameplay->GameState().CoreTutorialFinished.Value());
}

TEST_F(GameManagerTest, StartGameplayWithoutItsReferencesIsRefused) {
    SceneLoad scene(store);
    scene.manager->sheetsData = nullptr;
    // The missing reference is reported to the caller by an exception, and the rules object must
    // still count as not started afterwards.
    EXPECT_THROW(scene.manager->StartGameplay(), std::logic_error);
    EXPECT_FALSE(scene.gameplay->Started());
}

} // namespace
