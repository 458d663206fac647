/*
 * Buys the first business through the interface, earns points in it with a tap, and launches the
 * game again to see that both were kept. The two launches share nothing but the profile folder
 * held by the fixture, so whatever the second one knows came from what the first one stored there.
 * The save document has to be in the preferences before the first frame runs, and the first
 * session has to end before the second is launched.
 */
#include "GameSession.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/ui/BusinessManageScreen.hpp"
#include "game/ui/BusinessScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/StatsScreen.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Quelt::EndToEnd::GameSession;

// A finished tutorial at level 8, where the first business opens, rested and fed.
constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 8, "experience": 0, "current_job": "dishwasher",
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100}}})";

class BusinessPlayThroughTest : public ::testing::Test {
protected:
    std::unique_ptr<GameSession> Launch() {
        auto game = std::make_unique<GameSession>(profile.Path());
        // The consent is stored before a frame has run; without it the start would wait at the
        // privacy popup, which this test never accepts.
        game->Driver().GetPreferences().SetInt(Quelt::GameManager::PrivacyPolicyPrefsKey, 1);
        return game;
    }

    Engine::TemporaryFolder profile;
};

TEST_F(BusinessPlayThroughTest, TheFirstBusinessIsStartedTappedAndStillRunsAfterARestart) {
    int points = 0;
    {
        auto game = Launch();
        game->Driver().GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
        ASSERT_TRUE(game->RunUntilPlaying());
        game->Settle(1.0);
        const Quelt::Business& first = game->Rules().GameConfiguration().Businesses().front();
        // Exactly the start cost: enough for the row to be enabled, and small enough that the
        // purchase leaves nothing but fresh income.
        game->State().Money = first.StartCost();

        ASSERT_TRUE(game->Click("BottomBar/Panel/Work"));
        game->Settle();
        ASSERT_TRUE(game->Click("Screens/WorkTabs/BusinessTab"));
        game->Settle();
        auto& list = *game->Hub().businessScreen;
        ASSERT_EQ(list.IsOpened(), true);
        Quelt::BusinessItem& row = *list.BusinessItems().at(0);
        ASSERT_FALSE(row.Disabled());
        ASSERT_TRUE(game->Driver().GetInterface().TapObject(row.button->GetSceneObject()));
        game->Settle();
        auto& manage = *game->Hub().businessManageScreen;
        ASSERT_EQ(manage.IsOpened(), true);
        // The start cost is paid; what is left is the few seconds of income since.
        EXPECT_LT(game->State().Money, Quelt::BigRational(1));

        ASSERT_TRUE(game->Click("Screens/BusinessManageScreen/TapButton"));
        game->Settle(2.0);
        // Kept outside the block because the session, its state and the business used as the key
        // end with it.
        points = game->State().BusinessesBusinessPoints.GetValue(&first);
        EXPECT_GT(points, 0);
        EXPECT_LT(game->State().Energy.CurrentValue, 100);
        EXPECT_TRUE(game->SavePicture("business-manage.png"));

        ASSERT_TRUE(game->Click("TopBar/Panel/Avatar"));
        game->Settle();
        EXPECT_EQ(game->Hub().statsScreen->IsOpened(), true);
        EXPECT_TRUE(game->SavePicture("stats-screen.png"));
        ASSERT_TRUE(game->Click("Screens/StatsScreen/Close"));
        game->Settle();
        // The statistics were opened over the management screen, so closing them must bring the
        // player back to it.
        EXPECT_EQ(manage.IsOpened(), true);
    }
    // The save is not seeded again here, as that would overwrite the progress under test.
    auto game = Launch();
    ASSERT_TRUE(game->RunUntilPlaying());
    game->Settle();
    // The lookup goes by the address of the business, so it is taken from this session's own
    // configuration.
    const Quelt::Business& first = game->Rules().GameConfiguration().Businesses().front();
    EXPECT_TRUE(game->State().BusinessesStarted.GetValue(&first));
    EXPECT_EQ(game->State().BusinessesBusinessPoints.GetValue(&first), points);
    game->Hub().businessScreen->Open();
    game->Settle();
    EXPECT_TRUE(game->Hub().businessScreen->BusinessItems().at(0)->ManageMode());
}

} // namespace
