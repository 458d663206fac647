/*
 * Takes a meal from the fridge and a sleep in the bed through the home screen, then launches the
 * game again and compares the food left and the energy. The food is put straight into the state,
 * so no shop is involved, while the consent, the meal and the sleep go through the interface. Both
 * sessions use one profile folder, and the numbers to compare are kept outside the first session's
 * block.
 */
#include "GameSession.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/prefs/PreferenceStore.hpp"
#include "engine/ui/InterfaceSystem.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/save_system/GameSaveSystem.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/ScreenSwitching.hpp"

#include <gtest/gtest.h>

namespace {

using Quelt::EndToEnd::GameSession;

// Energy and hunger start well below their maximum, so that sleeping and eating have room to raise
// them.
constexpr const char* SeedSave = R"({"metadata": {"version": 1}, "content": {"core_tutorial_finished": true,
    "level": 2, "experience": 120, "current_job": "dishwasher",
    "health": {"CurrentValue": 100, "MinValue": 0, "MaxValue": 100},
    "energy": {"CurrentValue": 40, "MinValue": 0, "MaxValue": 100},
    "hunger": {"CurrentValue": 50, "MinValue": 0, "MaxValue": 100}}})";

// The real game opens on the flat; a meal from the fridge and a sleep in the bed, both tapped,
// stay done after a restart.
TEST(HomePlayThroughTest, AMealAndASleepTakenWithTapsSurviveARestart) {
    Engine::TemporaryFolder profile;
    int stock = 0;
    int energy = 0;
    {
        GameSession game(profile.Path());
        game.Driver().GetPreferences().SetString(Quelt::SaveSystem::GameSaveSystem::PrefsKey, SeedSave);
        // The popup needs a few frames to appear and then its entrance to finish before the click
        // can reach it.
        game.Driver().RunFrames(2);
        game.Settle();
        ASSERT_TRUE(game.Click("Popups/PrivacyPolicyPopup/Panel/Accept"));
        ASSERT_TRUE(game.RunUntilPlaying());
        game.Settle(1.0);
        Quelt::HomeScreen& home = *game.Hub().homeScreen;
        ASSERT_EQ(home.IsOpened(), true);
        EXPECT_TRUE(game.SavePicture("home.png"));

        const Quelt::Food& food = game.Rules().GameConfiguration().Foods().at(0);
        // Three portions of a single food, so the fridge must show exactly one row and still have
        // stock after the meal.
        game.State().FoodStorage.Add(&food, 3);
        ASSERT_TRUE(game.Click("Screens/HomeScreen/Flat/Content/Fridge"));
        game.Settle();
        Quelt::FridgeScreen& fridge = *game.Hub().fridgeScreen;
        ASSERT_EQ(fridge.IsOpened(), true);
        ASSERT_EQ(fridge.FoodItems().size(), 1u);
        EXPECT_TRUE(game.SavePicture("fridge.png"));
        ASSERT_TRUE(game.Driver().GetInterface().TapObject(fridge.FoodItems()[0]->buyButton->GetSceneObject()));
        // Longer than the usual wait, to let the meal itself finish and not only the tweens.
        game.Settle(4.0);
        stock = game.State().FoodStorage.GetAmount(&food);
        // One tap eats one portion: 3 - 1 = 2.
        EXPECT_EQ(stock, 2);
        EXPECT_GT(game.State().Hunger.CurrentValue, 50);

        // The bed belongs to the home screen, so the fridge has to be closed before it can be
        // clicked.
        ASSERT_TRUE(game.Click("Screens/FridgeScreen/Header/Close"));
        game.Settle();
        ASSERT_EQ(home.IsOpened(), true);
        ASSERT_TRUE(game.Click("Screens/HomeScreen/Flat/Content/Bed"));
        game.Settle(4.0);
        energy = game.State().Energy.CurrentValue;
        EXPECT_GT(energy, 40);
    }
    GameSession game(profile.Path());
    ASSERT_TRUE(game.RunUntilPlaying());
    // The stock is looked up by the food's address, so the food must come from the configuration
    // of this session.
    const Quelt::Food& food = game.Rules().GameConfiguration().Foods().at(0);
    EXPECT_EQ(game.State().FoodStorage.GetAmount(&food), stock);
    EXPECT_EQ(game.State().Energy.CurrentValue, energy);
    EXPECT_EQ(game.Hub().homeScreen->IsOpened(), true);
}

} // namespace
