/*
 * Buys food and a fridge upgrade in the shop's two tabs and checks after a second launch that both
 * are still owned. Purchases go through the rows' own buttons, and the state is then read to see
 * what was bought and paid. The first session ends with its block, and the profile folder declared
 * before it carries the save over to the next.
 */
#include "GameSession.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "game/ui/ShopFurnitureScreen.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace {

using Quelt::BigRational;
using Quelt::EndToEnd::GameSession;

constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 2, "experience": 120, "current_job": "dishwasher",
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 60, "MinValue": 0, "MaxValue": 100}}})";

// Food and a fridge upgrade bought with taps on the real game's shops stay bought after a restart.
TEST(ShopPlayThroughTest, PurchasesMadeWithTapsSurviveARestart) {
    Engine::TemporaryFolder profile;
    int bread = 0;
    {
        GameSession game(profile.Path());
        game.Driver().GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
        game.Driver().RunFrames(2);
        game.Settle(); // the consent popup's entrance
        ASSERT_TRUE(game.Click("Popups/PrivacyPolicyPopup/Panel/Accept"));
        ASSERT_TRUE(game.RunUntilPlaying());
        game.Settle(1.0);
        // Set after play has begun, because the seeded save names no money; it has to cover both
        // the food and the upgrade.
        game.State().Money = BigRational(200);

        ASSERT_TRUE(game.Click("BottomBar/Panel/Shop"));
        game.Settle();
        Quelt::ShopFoodScreen& food = *game.Hub().shopFoodScreen;
        ASSERT_EQ(food.IsOpened(), true);
        EXPECT_TRUE(game.SavePicture("shop-food.png"));
        // Index 1 is used for the row here and for the food below, so the two lists must keep the
        // same order.
        Quelt::ShopItem& row = *food.FoodItems().at(1);
        ASSERT_TRUE(game.Driver().GetInterface().TapObject(row.buyButton->GetSceneObject()));
        // The second tap follows without a frame in between and must still count as a purchase of
        // its own.
        ASSERT_TRUE(game.Driver().GetInterface().TapObject(row.buyButton->GetSceneObject()));
        game.Settle();
        const Quelt::Food& roll = game.Rules().GameConfiguration().Foods().at(1);
        bread = game.State().FoodStorage.GetAmount(&roll);
        EXPECT_EQ(bread, 2);
        // Compared exactly and before the upgrade is bought, so only the two portions are paid
        // for: at a price of 5, 200 would become 190.
        EXPECT_EQ(game.State().Money, BigRational(200) - roll.Price * 2);

        ASSERT_TRUE(game.Click("Screens/ShopTabs/FurnitureTab"));
        game.Settle();
        Quelt::FurnitureItem& fridge = *game.Hub().shopFurnitureScreen->FurnitureItems().at(1);
        ASSERT_TRUE(game.Driver().GetInterface().TapObject(fridge.buyButton->GetSceneObject()));
        game.Settle();
        // The state and the row's label are both checked, since the label has to follow the
        // purchase without the screen being reopened.
        EXPECT_EQ(game.State().FridgeLevel.Value(), 2);
        EXPECT_EQ(fridge.levelTextField->GetText(), "Level 2");
        EXPECT_TRUE(game.SavePicture("shop-furniture.png"));
    }
    GameSession game(profile.Path());
    ASSERT_TRUE(game.RunUntilPlaying());
    // Fetched again because the earlier reference ended with the first session's configuration.
    const Quelt::Food& roll = game.Rules().GameConfiguration().Foods().at(1);
    EXPECT_EQ(game.State().FoodStorage.GetAmount(&roll), bread);
    EXPECT_EQ(game.State().FridgeLevel.Value(), 2);
}

} // namespace
