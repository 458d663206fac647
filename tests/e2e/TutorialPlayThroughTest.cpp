/*
 * Plays the game's tutorial through a GameSession, from the privacy popup to the last tap. In the
 * full play-through, the tutorial's hole must sit on an object before that object is tapped, so a
 * step that comes early or late fails at once. Sessions of one test share the fixture's temporary
 * profile folder, so a second session starts from what the first one left there. One test finishes
 * the tutorial and expects money, level and job to survive a relaunch; the other leaves halfway
 * and expects a fresh game. The first session sits in an inner block because it has to be gone
 * before the second one launches.
 */
#include "GameSession.hpp"
#include "engine/files/TemporaryFolder.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "game/data/Job.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/manager/GameManager.hpp"
#include "game/tutorial/TutorialTools.hpp"
#include "game/ui/FridgeFoodItem.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/JobItem.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/PrivacyPolicyPopup.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "game/ui/ShopItem.hpp"
#include "game/ui/WorkScreen.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using Quelt::EndToEnd::GameSession;
using Quelt::Tutorial::TutorialTools;

class TutorialPlayThroughTest : public ::testing::Test {
protected:
    std::unique_ptr<GameSession> Launch() { return std::make_unique<GameSession>(profile.Path()); }

    static TutorialTools& Tools(GameSession& game) {
        return game.Driver().GetComponent<TutorialTools>("Interface/Tutorial");
    }
    // The tutorial waits with its hole on this target.
    static bool WaitsOn(GameSession& game, const Engine::SceneObject& target) {
        // Target() is null while there is no hole, as in the welcome step and once the tutorial is
        // done, and that counts as not waiting. Objects are compared by address, so another object
        // with the same path in a different session would not match.
        const Engine::InterfaceRect* hole = Tools(game).ScreenLock()->Target();
        return hole != nullptr && &hole->GetSceneObject() == &target;
    }
    // A real tap on the object, then time for what it starts (a timed action, a screen switch).
    static void TapAndSettle(GameSession& game, const Engine::SceneObject& object, double seconds = 0.8) {
        // A tap that fails is recorded with the object's path but does not stop the test; the
        // caller's next ASSERT on WaitsOn does that.
        EXPECT_TRUE(game.Click(object)) << object.GetPath() << " is covered";
        game.Settle(seconds);
    }

    // Belongs to the fixture, which gtest creates anew for each test, so it outlives the sessions
    // of its test and nothing carries over to the next one.
    Engine::TemporaryFolder profile;
};

TEST_F(TutorialPlayThroughTest, ANewPlayerPlaysTheTutorialAndARestartKeepsTheProgressWithoutIt) {
    // Filled just before the first session ends and compared after the relaunch, so these live
    // outside its block.
    std::string money;
    int level = 0;
    std::string job;
    {
        auto game = Launch();
        game->Driver().RunFrames(2);
        game->Settle();
        ASSERT_TRUE(game->Click("Popups/PrivacyPolicyPopup/Panel/Accept"));
        ASSERT_TRUE(game->RunUntilPlaying());
        game->Settle(1.0);
        Quelt::MainUI& hub = game->Hub();
        const Engine::SceneObject& work = hub.BottomBarWorkButton()->GetSceneObject();
        const Engine::SceneObject& home = hub.BottomBarHomeButton()->GetSceneObject();

        // Welcome: a tap anywhere.
        EXPECT_TRUE(game->SavePicture("tutorial-welcome.png"));
        // False is the expected result: the welcome locks the whole screen, so the tap lands on
        // the lock and not on "Screens". The tap still counts as the "anywhere" that moves the
        // tutorial on to the work button.
        EXPECT_FALSE(game->Click("Screens"));
        game->Settle(0.3);
        ASSERT_TRUE(WaitsOn(*game, work));
        TapAndSettle(*game, work);

        // Apply to the dishwasher job; the work screen opens.
        Quelt::JobItem& first = *hub.GetJobsScreen()->JobItems().at(0);
        ASSERT_TRUE(WaitsOn(*game, first.button->GetSceneObject()));
        EXPECT_TRUE(game->SavePicture("tutorial-apply.png"));
        TapAndSettle(*game, first.button->GetSceneObject());
        // Stops the test on a null job, which the next line would dereference.
        ASSERT_NE(game->Rules().GetCurrentJob(), nullptr);
        EXPECT_EQ(game->Rules().GetCurrentJob()->Name, "Dishwasher");

        // Work until hungry.
        const Engine::SceneObject& tap = hub.GetWorkScreen()->tapButton->GetSceneObject();
        EXPECT_TRUE(game->SavePicture("tutorial-work.png"));
        // The loop ends when the hole leaves the tap button. The bound of 60 shifts, 120 seconds
        // of settling, keeps a tutorial that never moves on from looping for ever, and the two
        // asserts after the loop tell the two endings apart.
        for (int shift = 0; shift < 60 && WaitsOn(*game, tap); ++shift) {
            TapAndSettle(*game, tap, 2.0);
        }
        ASSERT_TRUE(game->Rules().IsLowHunger());
        ASSERT_TRUE(WaitsOn(*game, home));
        TapAndSettle(*game, home);

        // The fridge, the shop, five of the second food.
        const Engine::SceneObject& fridge = hub.GetHomeScreen()->FridgeButton()->GetSceneObject();
        ASSERT_TRUE(WaitsOn(*game, fridge));
        EXPECT_TRUE(game->SavePicture("tutorial-fridge.png"));
        TapAndSettle(*game, fridge);
        const Engine::SceneObject& shop = hub.GetFridgeScreen()->GoToShopButton()->GetSceneObject();
        ASSERT_TRUE(WaitsOn(*game, shop));
        TapAndSettle(*game, shop);
        Quelt::ShopItem& second = *hub.GetShopFoodScreen()->FoodItems().at(1);
        EXPECT_TRUE(game->SavePicture("tutorial-shop.png"));
        // The hole has to stay on the same buy button for all five purchases and move to the home
        // button only after the fifth. The index in the message tells which purchase broke this.
        for (int purchase = 0; purchase < 5; ++purchase) {
            ASSERT_TRUE(WaitsOn(*game, second.buyButton->GetSceneObject())) << purchase;
            TapAndSettle(*game, second.buyButton->GetSceneObject(), 0.4);
        }

        // Home, the fridge, five meals.
        ASSERT_TRUE(WaitsOn(*game, home));
        TapAndSettle(*game, home);
        ASSERT_TRUE(WaitsOn(*game, fridge));
        TapAndSettle(*game, fridge);
        // The five purchases were all of one food, so the fridge's first entry is the one to eat
        // from.
        Quelt::FridgeFoodItem& stored = *hub.GetFridgeScreen()->FoodItems().at(0);
        EXPECT_TRUE(game->SavePicture("tutorial-eat.png"));
        for (int meal = 0; meal < 5; ++meal) {
            ASSERT_TRUE(WaitsOn(*game, stored.buyButton->GetSceneObject())) << meal;
            TapAndSettle(*game, stored.buyButton->GetSceneObject(), 2.0);
        }

        // Home, three sleeps, back to work.
        ASSERT_TRUE(WaitsOn(*game, home));
        TapAndSettle(*game, home);
        const Engine::SceneObject& bed = hub.GetHomeScreen()->BedButton()->GetSceneObject();
        for (int sleep = 0; sleep < 3; ++sleep) {
            ASSERT_TRUE(WaitsOn(*game, bed)) << sleep;
            TapAndSettle(*game, bed, 2.5);
        }
        ASSERT_TRUE(WaitsOn(*game, work));
        // Checked on both sides of the last tap: the flag is still false with the hole on the work
        // button, and that tap is what turns it true.
        ASSERT_FALSE(game->State().CoreTutorialFinished.Value());
        TapAndSettle(*game, work);
        EXPECT_TRUE(game->State().CoreTutorialFinished.Value());
        EXPECT_EQ(Tools(*game).ScreenLock()->Target(), nullptr);
        EXPECT_TRUE(game->SavePicture("tutorial-done.png"));

        // The money is taken as the text on the label, so the comparison after the relaunch also
        // covers how the amount is shown.
        money = game->Label("TopBar/Panel/Money/Amount");
        level = game->State().Level;
        job = game->Rules().GetCurrentJob()->ID;
    }
    // The quit saved the finished tutorial, so the progress is kept and the tutorial does not run.
    auto game = Launch();
    ASSERT_TRUE(game->RunUntilPlaying());
    game->Settle(1.0);
    EXPECT_TRUE(game->State().CoreTutorialFinished.Value());
    EXPECT_FALSE(Tools(*game).ScreenLock()->Bottom()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(game->Label("TopBar/Panel/Money/Amount"), money);
    EXPECT_EQ(game->State().Level, level);
    ASSERT_NE(game->Rules().GetCurrentJob(), nullptr);
    EXPECT_EQ(game->Rules().GetCurrentJob()->ID, job);
}

TEST_F(TutorialPlayThroughTest, QuittingMidTutorialStartsItAgainFromAFreshGame) {
    {
        auto game = Launch();
        game->Driver().RunFrames(2);
        game->Settle();
        ASSERT_TRUE(game->Click("Popups/PrivacyPolicyPopup/Panel/Accept"));
        ASSERT_TRUE(game->RunUntilPlaying());
        game->Settle(1.0);
        game->Click("Screens");
        game->Settle(0.3);
        TapAndSettle(*game, game->Hub().BottomBarWorkButton()->GetSceneObject());
        TapAndSettle(*game, game->Hub().GetJobsScreen()->JobItems().at(0)->button->GetSceneObject());
        TapAndSettle(*game, game->Hub().GetWorkScreen()->tapButton->GetSceneObject(), 2.0);
        // Shows that the first session earned something. Without it, the zero expected after the
        // relaunch would prove nothing.
        ASSERT_GT(game->State().Experience, 0);
    }
    auto game = Launch();
    ASSERT_TRUE(game->RunUntilPlaying());
    game->Settle(1.0);
    EXPECT_EQ(game->State().Experience, 0);
    EXPECT_FALSE(game->State().CoreTutorialFinished.Value());
    // The welcome again: the whole screen locked.
    EXPECT_TRUE(Tools(*game).ScreenLock()->Bottom()->GetSceneObject().IsActiveSelf());
    // An active lock without a target is what tells the welcome from the later steps, where the
    // hole has one.
    EXPECT_EQ(Tools(*game).ScreenLock()->Target(), nullptr);
}

} // namespace
