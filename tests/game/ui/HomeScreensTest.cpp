// The flat, the fridge and the bookshelf on the authored interface with a started game.
#include "HomeScreensFixture.hpp"
#include "ManualTask.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/tasks/GameplayTasks.hpp"
#include "game/ui/BookshelfScreen.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/ShopBooksScreen.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "game/ui/ShopFurnitureScreen.hpp"
#include "game/ui/TasksListPopupScreen.hpp"
#include "utility/general/CollectionsUtility.hpp"

#include <algorithm>

namespace {

using namespace Quelt;
using Engine::HapticPreset;

// Gives the tests short names for the screens, the state and the table entries. Most tests follow
// one pattern: change the tables if needed, call Play, set up the state, tap, run the action to
// its end and compare. Table changes have to come before Play, while changes to the state need the
// game that Play creates.
class HomeScreensTest : public Testing::HomeScreensFixture {
protected:
    void Play() {
        StartGame();
        // Long enough for the opening zoom to end; until then the flat's horizontal scrolling is
        // off.
        Settle(0.5);
    }
    HomeScreen& Home() { return *parts.mainUI->homeScreen; }
    FridgeScreen& Fridge() { return *parts.mainUI->fridgeScreen; }
    BookshelfScreen& Shelf() { return *parts.mainUI->bookshelfScreen; }
    GameState& State() { return gameplay->GameState(); }
    // Refers to the entry in the running configuration, not in the tables. Its address is the key
    // under which the food storage keeps amounts, so tests have to pass this object and not a
    // copy.
    const Food& Noodles() { return configuration->Foods()[0]; }
    const Food& Salad() { return configuration->Foods()[2]; }
    const Book& Novel() { return configuration->Books()[0]; }
    // Reads the text whatever its transparency, so a message that has already begun to fade is
    // still found. An empty string means that no text has been set.
    std::string Feedback() { return Get("Feedback/Text").GetComponent<Engine::RichTextLabel>()->GetText(); }
    // Asks the screen switching which object it holds as current. That is separate from a screen's
    // own IsOpened flag, and several tests check both.
    bool Current(const Engine::Component& screen) {
        return parts.screenSwitching->CurrentScreen() == &screen.GetSceneObject();
    }
    // Covers the whole test, since nothing here clears the recorder. A test that expects a preset
    // to be absent therefore also covers its own setup.
    bool Played(HapticPreset preset) {
        const auto& presets = haptics.Recorder().Presets();
        return std::find(presets.begin(), presets.end(), preset) != presets.end();
    }
    // Looks at the object's own switch and not at its parents', so a button on a closed screen can
    // still count as active. A null component counts as inactive.
    static bool Active(const Engine::Component* component) {
        return component != nullptr && component->GetSceneObject().IsActiveSelf();
    }
    // The furniture is laid out as the flat opens.
    void ReopenHome() {
        // The detour through the work screen is needed: a tap on the home button while the flat is
        // current does not open it again, so the furniture would stay as it was.
        Tap("BottomBar/Panel/Work");
        Settle(0.5);
        Tap("BottomBar/Panel/Home");
        Settle(0.5);
    }
    // Anchored positions compare only between objects with the same parent and anchors, as the
    // furniture buttons are expected to be.
    float X(const Engine::Button* button) {
        return button->GetSceneObject().GetComponent<Engine::InterfaceRect>()->GetAnchoredPosition().x;
    }
    // The bookshelf, the barbell and the buy button in view.
    void ShowMiddleOfTheFlat() {
        Home().scrollView->SetHorizontalNormalizedPosition(0.5f);
        Settle(0.1);
    }
    // Runs the timed action that a tap started to its end.
    void FinishAction() { Settle(tables.general.DefaultActionDuration + 0.5); }

    Engine::ScopedHapticsRecording haptics;
};

TEST_F(HomeScreensTest, PlayOpensOnTheFlatAndTheHomeButtonLeadsBackToIt) {
    Play();
    EXPECT_EQ(Home().IsOpened(), true);
    EXPECT_TRUE(Current(Home()));
    EXPECT_TRUE(Home().GetSceneObject().IsActiveInHierarchy());
    EXPECT_TRUE(Home().scrollView->GetHorizontal()); // back on once the opening zoom ended

    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    EXPECT_EQ(Home().IsOpened(), false);
    EXPECT_FALSE(Home().GetSceneObject().IsActiveSelf());
    Tap("BottomBar/Panel/Home");
    Settle(0.5);
    EXPECT_TRUE(Current(Home()));
    // Opening the flat again puts the scroll view back at its left end, where the bed is in reach
    // of a tap.
    EXPECT_FLOAT_EQ(Home().scrollView->GetHorizontalNormalizedPosition(), 0.0f);
}

TEST_F(HomeScreensTest, ClosingTheDeathPopupOpensTheFlat) {
    Play();
    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    // Far more than the maximum of 100, so the character dies whatever the health was before.
    gameplay->DecreaseHealth(1000);
    Settle(0.6);
    ASSERT_TRUE(Tap("Popups/DeathPopup/Panel/Continue"));
    Settle(0.6);
    EXPECT_TRUE(Current(Home()));
}

TEST_F(HomeScreensTest, EnergyOneBelowTheMaximumStillAllowsSleeping) {
    Play();
    // One point short of full is the narrowest case in which sleeping is allowed; the next test
    // covers full energy, where it is refused.
    gameplay->SetEnergy(State().Energy.MaxValue - 1);
    const int hunger = State().Hunger.CurrentValue;
    int finished = 0;
    Home().OnSleepActionFinished().Subscribe([&] { ++finished; });
    ASSERT_TRUE(Tap("Screens/HomeScreen/Flat/Content/Bed"));
    EXPECT_TRUE(parts.actionOverlay->IsActionPerforming());
    EXPECT_TRUE(Played(UIConfig::ActionStartHapticPreset));
    EXPECT_EQ(finished, 0); // the rules sleep when the action ends
    FinishAction();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(State().Energy.CurrentValue, State().Energy.MaxValue);
    // The hunger was noted before the tap, so this shows that one sleep charges the first bed's
    // cost exactly once.
    EXPECT_EQ(State().Hunger.CurrentValue, hunger - tables.beds[0].HungerCost);
    EXPECT_TRUE(Played(UIConfig::ActionFinishHapticPreset));
    EXPECT_FALSE(Played(HapticPreset::Warning));
}

TEST_F(HomeScreensTest, SleepWithFullEnergyIsRefused) {
    Play();
    const int hunger = State().Hunger.CurrentValue;
    ASSERT_TRUE(Tap("Screens/HomeScreen/Flat/Content/Bed"));
    EXPECT_FALSE(parts.actionOverlay->IsActionPerforming());
    EXPECT_EQ(Feedback(), "You're wide awake!");
    EXPECT_TRUE(Played(HapticPreset::Warning));
    // A refused sleep costs nothing.
    EXPECT_EQ(State().Hunger.CurrentValue, hunger);
}

TEST_F(HomeScreensTest, TheBuyFurnitureButtonStandsInThePlaceOfTheLeftmostMissingPiece) {
    Play();
    HomeScreen& home = Home();
    struct Case {
        int bookshelf, vitality, stamina, resilience;
        const Engine::Button* standsAt; // none: hidden
    };
    // The pieces stand from left to right as bookshelf, vitality, stamina, resilience, and the
    // first one at level 0 gives the button its place. With 1, 1, 0, 1 that is stamina, although
    // resilience is already owned. In the last row every level is above 0, and how far above makes
    // no difference, so the button is hidden.
    const Case cases[] = {
        {0, 0, 0, 0, home.bookshelfButton.Get()},
        {1, 0, 0, 0, home.vitalityTrainStationButton.Get()},
        {1, 1, 0, 1, home.staminaTrainStationButton.Get()},
        {1, 1, 1, 0, home.resilienceTrainStationButton.Get()},
        {2, 1, 3, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bookshelf << c.vitality << c.stamina << c.resilience);
        State().BookshelfLevel = c.bookshelf;
        State().VitalityTrainStationLevel = c.vitality;
        State().StaminaTrainStationLevel = c.stamina;
        State().ResilienceTrainStationLevel = c.resilience;
        ReopenHome();
        EXPECT_EQ(Active(home.bookshelfButton.Get()), c.bookshelf > 0);
        EXPECT_EQ(Active(home.vitalityTrainStationButton.Get()), c.vitality > 0);
        EXPECT_EQ(Active(home.staminaTrainStationButton.Get()), c.stamina > 0);
        EXPECT_EQ(Active(home.resilienceTrainStationButton.Get()), c.resilience > 0);
        EXPECT_EQ(Active(home.buyFurnitureButton.Get()), c.standsAt != nullptr);
        if (c.standsAt != nullptr) {
            EXPECT_FLOAT_EQ(X(home.buyFurnitureButton.Get()), X(c.standsAt));
        }
    }
}

TEST_F(HomeScreensTest, BoughtFurnitureShowsOnlyOnTheNextOpening) {
    Play();
    State().BookshelfLevel = 1;
    Settle(0.2);
    EXPECT_FALSE(Active(Home().bookshelfButton.Get()));
    ReopenHome();
    EXPECT_TRUE(Active(Home().bookshelfButton.Get()));
}

TEST_F(HomeScreensTest, TheHandsPointAtWhatTheLowVitalsNeed) {
    Play();
    // Only the address identifies who asks for the hand to be hidden, so any object that lives
    // long enough will do.
    const void* requester = this;
    struct Case {
        int health, energy, hunger;
        bool hideFridgeHand;
        bool fridgeHand, bedHand;
    };
    // The vitals' maxima are 100; the trigger is 10 %, a vital at it counts as low.
    const Case cases[] = {
        {100, 100, 100, false, false, false}, {100, 10, 100, false, false, true}, {100, 11, 100, false, false, false},
        {100, 5, 10, false, true, false},     {9, 5, 100, false, true, false},    {100, 5, 10, true, false, false},
        {100, 100, 3, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.health << "/" << c.energy << "/" << c.hunger << " " << c.hideFridgeHand);
        if (c.hideFridgeHand) {
            Home().RegisterFridgeTapHandHideRequest(requester);
        }
        gameplay->SetHealth(c.health);
        gameplay->SetEnergy(c.energy);
        gameplay->SetHunger(c.hunger);
        Settle(0.1);
        EXPECT_EQ(Active(Home().fridgeTapHand.Get()), c.fridgeHand);
        EXPECT_EQ(Active(Home().bedTapHand.Get()), c.bedHand);
        // Runs in the cases without a request too, so releasing one that was never made has to be
        // harmless. It leaves no request behind for the next case.
        Home().UnregisterFridgeTapHandHideRequest(requester);
    }
}

TEST_F(HomeScreensTest, AFridgeHandRequestHeldTwiceIsGoneAfterOneRelease) {
    Play();
    gameplay->SetHunger(5);
    Settle(0.1);
    const int request = 0;
    Home().RegisterFridgeTapHandHideRequest(&request);
    // The second request from the same address adds nothing. If requests were counted, the single
    // release below would leave the hand hidden.
    Home().RegisterFridgeTapHandHideRequest(&request);
    EXPECT_FALSE(Active(Home().fridgeTapHand.Get()));
    Home().UnregisterFridgeTapHandHideRequest(&request);
    EXPECT_TRUE(Active(Home().fridgeTapHand.Get()));
}

TEST_F(HomeScreensTest, TheTaskBadgeFollowsTheNewTasksFlagAndTheHideRequests) {
    Play();
    // The badge changes its scale over time, so only a full 1.0 counts as shown, and each check
    // waits half a second after the change.
    const auto shown = [this] { return Home().tasksListCheckoutIcon->GetSceneObject().GetLocalScale().x == 1.0f; };
    State().SetNewTasksNotNoticed(true);
    Settle(0.5);
    EXPECT_TRUE(shown());
    const int request = 0;
    Home().RegisterHideCheckoutIconsRequest(&request);
    Home().RegisterHideCheckoutIconsRequest(&request);
    Settle(0.5);
    EXPECT_FALSE(shown());
    // One release ends both requests, and the badge returns because the new tasks flag is still
    // set.
    Home().UnregisterHideCheckoutIconsRequest(&request);
    Settle(0.5);
    EXPECT_TRUE(shown());
    State().SetNewTasksNotNoticed(false);
    Settle(0.5);
    EXPECT_FALSE(shown());
}

TEST_F(HomeScreensTest, OpeningTheFlatWhileItIsCurrentOnlyClosesTheTaskList) {
    Play();
    ASSERT_TRUE(Tap("Screens/HomeScreen/TasksButton"));
    Settle(0.5);
    TasksListPopupScreen& tasks = *Home().tasksListPopupScreen;
    ASSERT_EQ(tasks.IsOpened(), true);
    // A real opening would put the scroll position back to 0, so finding 0.5 afterwards proves
    // that the flat was left as it was.
    Home().scrollView->SetHorizontalNormalizedPosition(0.5f);
    Tap("BottomBar/Panel/Home");
    EXPECT_EQ(tasks.IsOpened(), false);
    EXPECT_FALSE(parts.screenSwitching->IsSwitchingInProgress());
    EXPECT_TRUE(Current(Home()));
    EXPECT_FLOAT_EQ(Home().scrollView->GetHorizontalNormalizedPosition(), 0.5f);
    // The list reports itself closed at once, but its board stays active until the closing
    // movement is over.
    Settle(0.6);
    EXPECT_FALSE(tasks.board->IsActiveSelf());
    // The closed board no longer takes the flat's taps.
    Home().scrollView->SetHorizontalNormalizedPosition(0.0f);
    // At full energy the bed would refuse, and the test could not tell a refusal from a tap that
    // the board had swallowed.
    gameplay->SetEnergy(50);
    ASSERT_TRUE(Tap("Screens/HomeScreen/Flat/Content/Bed"));
    EXPECT_TRUE(parts.actionOverlay->IsActionPerforming());
}

TEST_F(HomeScreensTest, LeavingTheFlatClosesTheTaskList) {
    Play();
    Tap("Screens/HomeScreen/TasksButton");
    Settle(0.5);
    Tap("BottomBar/Panel/Work");
    // Covers both the screen switch and the closing of the board, which goes inactive only at its
    // end.
    Settle(0.6);
    EXPECT_EQ(Home().tasksListPopupScreen->IsOpened(), false);
    EXPECT_FALSE(Home().tasksListPopupScreen->board->IsActiveSelf());
}

TEST_F(HomeScreensTest, ATrainingTapShowsTheProgressOrTheGainedPoint) {
    Play();
    State().VitalityTrainStationLevel = 1;
    ReopenHome();
    const CharacterStat* vitality = gameplay->VitalityStat();
    // A reference into the game state, so the assignment further down changes the progress that
    // the next tap starts from.
    Stat<int>& progress = *State().GetTrainingProgressStat(vitality);
    // A tap at the first station level gives 3 trainings; the first vitality point needs 10.
    ShowMiddleOfTheFlat();
    ASSERT_TRUE(Tap("Screens/HomeScreen/Flat/Content/Barbell"));
    FinishAction();
    EXPECT_EQ(Feedback(), "Progress 3/10");
    EXPECT_EQ(State().Energy.CurrentValue, 100 - tables.stations[0].EnergyCost);

    // 7 + 3 = 10 reaches the first point exactly, so the feedback names the gained point instead
    // of the progress.
    progress = 7;
    ASSERT_TRUE(Tap("Screens/HomeScreen/Flat/Content/Barbell"));
    FinishAction();
    EXPECT_EQ(Feedback(), "Gained 1 Vitality");
    EXPECT_EQ(gameplay->GetStatValue(vitality)->Value, 1);
    EXPECT_TRUE(Played(UIConfig::ActionFinishHapticPreset));
}

TEST_F(HomeScreensTest, TrainingWithoutEnoughEnergyIsRefused) {
    Play();
    State().StaminaTrainStationLevel = 1;
    ReopenHome();
    // One less than a training costs, the highest energy that must still be refused.
    gameplay->SetEnergy(tables.stations[0].EnergyCost - 1);
    // The dumbbell stands towards the right end of the flat and has to be scrolled into view
    // before it can be tapped.
    Home().scrollView->SetHorizontalNormalizedPosition(1.0f);
    Settle(0.1);
    ASSERT_TRUE(Tap("Screens/HomeScreen/Flat/Content/Dumbbell"));
    EXPECT_FALSE(parts.actionOverlay->IsActionPerforming());
    EXPECT_EQ(Feedback(), "Too tired!");
    EXPECT_TRUE(Played(HapticPreset::Warning));
    EXPECT_EQ(State().GetTrainingProgressStat(gameplay->StaminaStat())->Value(), 0);
}

TEST_F(HomeScreensTest, TheScrollingSwitchStopsDrags) {
    Play();
    Home().DisableScrolling();
    EXPECT_FALSE(Home().scrollView->IsEnabled());
    Home().EnableScrolling();
    EXPECT_TRUE(Home().scrollView->IsEnabled());
}

TEST_F(HomeScreensTest, TheFlatLeadsToTheFridgeTheBookshelfAndTheFurnitureShopAndBack) {
    Play();
    State().BookshelfLevel = 1;
    ReopenHome();
    Home().FridgeButton()->Press();
    Settle(0.5);
    EXPECT_TRUE(Current(Fridge()));
    EXPECT_EQ(Fridge().IsOpened(), true);
    EXPECT_EQ(Home().IsOpened(), false);
    ASSERT_TRUE(Tap("Screens/FridgeScreen/Header/Close"));
    Settle(0.5);
    EXPECT_TRUE(Current(Home()));
    EXPECT_EQ(Fridge().IsOpened(), false);

    ShowMiddleOfTheFlat();
    ASSERT_TRUE(Tap("Screens/HomeScreen/Flat/Content/Bookshelf"));
    Settle(0.5);
    EXPECT_TRUE(Current(Shelf()));
    ASSERT_TRUE(Tap("Screens/BookshelfScreen/Header/Close"));
    Settle(0.5);
    EXPECT_TRUE(Current(Home()));

    // Without a bookshelf the buy button takes its place, which is in the middle part of the flat
    // that the next lines scroll to.
    State().BookshelfLevel = 0;
    ReopenHome();
    ShowMiddleOfTheFlat();
    ASSERT_TRUE(Tap("Screens/HomeScreen/Flat/Content/BuyFurniture"));
    Settle(0.5);
    EXPECT_TRUE(Current(*parts.mainUI->shopFurnitureScreen));
}

// --- the fridge ---

TEST_F(HomeScreensTest, AnEmptyFridgeShowsItsEmptyStateAndNoRows) {
    Play();
    // Opened directly instead of through the flat, so the fridge tests do not depend on the flat's
    // scrolling or its buttons.
    Fridge().Open();
    Settle(0.5);
    EXPECT_TRUE(Fridge().FoodItems().empty());
    EXPECT_TRUE(Fridge().fridgeEmptyInfo->IsActiveSelf());
    EXPECT_EQ(Fridge().fridgeCapacityText->GetText(), "Fridge capacity 0/10");
}

TEST_F(HomeScreensTest, TheFridgeListsTheStoredFoodAndFollowsTheStorageWhileOpen) {
    Play();
    State().FoodStorage.Add(&Salad(), 2);
    State().FoodStorage.Add(&Noodles(), 3);
    // An entry with amount 0 gets no row and adds nothing to the capacity: two foods are listed
    // and 2 + 3 = 5 portions are counted.
    State().FoodStorage.Add(&configuration->Foods()[1], 0);
    Fridge().Open();
    Settle(0.5);
    auto rows = Fridge().FoodItems();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Food(), &Salad());
    EXPECT_EQ(rows[0]->stockTextField->GetText(), "Stock: 2");
    EXPECT_EQ(rows[0]->nameTextField->GetText(), "Salad");
    EXPECT_EQ(rows[0]->buttonTextField->GetText(), "x1");
    EXPECT_EQ(rows[1]->Food(), &Noodles());
    EXPECT_FALSE(Fridge().fridgeEmptyInfo->IsActiveSelf());
    EXPECT_EQ(Fridge().fridgeCapacityText->GetText(), "Fridge capacity 5/10");

    State().FoodStorage.Add(&configuration->Foods()[1], 1); // drawn at once, no frame needed
    EXPECT_EQ(Fridge().FoodItems().size(), 3u);

    // Closing ends the updates. The storage now holds 4 noodles, but the row keeps the 3 it was
    // last drawn with.
    Fridge().Close();
    State().FoodStorage.Add(&Noodles(), 1);
    EXPECT_EQ(Fridge().FoodItems()[1]->stockTextField->GetText(), "Stock: 3"); // no longer followed
}

TEST_F(HomeScreensTest, TheEatModeButtonCyclesThroughTheModes) {
    Play();
    Fridge().Open();
    Settle(0.5);
    State().FoodStorage.Add(&Noodles(), 1);
    // The test tables offer the amount 10 and the maximum mode.
    std::vector<std::string> captions;
    // Each caption is read before the press, so the four entries are the starting mode and the
    // modes after one, two and three presses; the last shows the wrap back to the first.
    for (int i = 0; i < 4; ++i) {
        captions.push_back(Fridge().toggleEatModeButtonText->GetText());
        Fridge().toggleEatModeButton->Press();
    }
    EXPECT_EQ(captions, (std::vector<std::string>{"x1", "x10", "All", "x1"}));
    Fridge().SetEatMode(UIConfig::MaxAmountMode);
    EXPECT_EQ(Fridge().FoodItems()[0]->buttonTextField->GetText(), "All");
    // The value is accepted without a fallback of its own; the next press does not find it among
    // the modes and lands on the first one, an amount of 1.
    Fridge().SetEatMode(7); // not a mode: the button goes back to the first
    Fridge().toggleEatModeButton->Press();
    EXPECT_EQ(Fridge().AmountToEatPerPress(), 1);
}

// Needs no scene, because GetEatModes works from the configuration alone.
TEST(FridgeEatModes, CycleThroughOneTheConfiguredAmountsAndAll) {
    struct Case {
        std::vector<int> amounts;
        bool maximum;
        std::vector<int> modes;
        bool logged;
    };
    constexpr int All = UIConfig::MaxAmountMode;
    // The single portion always leads the list, so the 1 in the last case is a repeat and dropped
    // like the second 5. The 0 and the -3 are dropped as well, which leaves 1, 5 and All and logs
    // an error.
    const Case cases[] = {
        {{5, 10}, true, {1, 5, 10, All}, false},
        {{5, 10}, false, {1, 5, 10}, false},
        {{}, false, {1}, false},
        {{1, 5, 5, 0, -3}, true, {1, 5, All}, true}, // bad rows would trap the button or eat nothing
    };
    for (const Case& c : cases) {
        // Created anew for each case, so an error logged by one case is not counted for the next.
        Engine::LogCapture log;
        UIConfig config;
        config.EatAmountModes = c.amounts;
        config.EatAmountModeMax = c.maximum;
        const std::vector<int> modes = FridgeScreen::GetEatModes(config);
        EXPECT_EQ(modes, c.modes);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error) > 0, c.logged);
        // Pressing the mode button from each mode visits every mode once and wraps to the first.
        int mode = modes.front();
        std::vector<std::string> captions;
        // Takes one step more than there are modes. For 1, 5, 10 and All that gives five captions,
        // the fifth being "x1" again, and All stands next to last.
        for (std::size_t i = 0; i <= modes.size(); ++i) {
            captions.push_back(FridgeScreen::GetEatAmountString(mode));
            mode = ::Utility::CollectionsUtility::GetNextItemLooped(modes, mode);
        }
        EXPECT_EQ(captions.front(), "x1");
        EXPECT_EQ(captions.back(), "x1");
        if (c.maximum) {
            EXPECT_EQ(captions[captions.size() - 2], "All");
        }
    }
}

TEST_F(HomeScreensTest, EatingAllEatsOnlyThePortionsThatHelp) {
    Play();
    gameplay->SetHunger(70); // noodles restore 10: three portions help
    State().FoodStorage.Add(&Noodles(), 5);
    Fridge().Open();
    Settle(0.5);
    Fridge().SetEatMode(UIConfig::MaxAmountMode);
    int finished = 0;
    Fridge().OnEatActionFinished().Subscribe([&] { ++finished; });
    Fridge().FoodItems()[0]->buyButton->Press();
    EXPECT_TRUE(parts.actionOverlay->IsActionPerforming());
    // The portions leave the storage only when the action ends.
    EXPECT_EQ(State().FoodStorage.GetAmount(&Noodles()), 5);
    FinishAction();
    EXPECT_EQ(finished, 1);
    // From 70 three portions of 10 reach the maximum of 100, so 5 - 3 = 2 stay in the fridge even
    // though the mode is All.
    EXPECT_EQ(State().FoodStorage.GetAmount(&Noodles()), 2);
    EXPECT_EQ(State().Hunger.CurrentValue, 100);
    EXPECT_EQ(Fridge().FoodItems()[0]->stockTextField->GetText(), "Stock: 2");
}

TEST_F(HomeScreensTest, EatingTheLastPortionRemovesItsRowAtOnce) {
    Play();
    // Makes room for a portion; at full hunger the press would be refused.
    gameplay->SetHunger(50);
    State().FoodStorage.Add(&Noodles(), 1);
    Fridge().Open();
    Settle(0.5);
    Fridge().FoodItems()[0]->buyButton->Press();
    FinishAction();
    EXPECT_TRUE(Fridge().FoodItems().empty());
    EXPECT_TRUE(Fridge().fridgeEmptyInfo->IsActiveSelf());
    EXPECT_EQ(Fridge().fridgeCapacityText->GetText(), "Fridge capacity 0/10");
}

TEST_F(HomeScreensTest, EatingWhenFullIsRefused) {
    Play();
    // The hunger is left as the game starts it, which is full, so even one portion would be
    // wasted.
    State().FoodStorage.Add(&Noodles(), 2);
    Fridge().Open();
    Settle(0.5);
    Fridge().FoodItems()[0]->buyButton->Press();
    EXPECT_FALSE(parts.actionOverlay->IsActionPerforming());
    EXPECT_EQ(Feedback(), "You're full!");
    EXPECT_TRUE(Played(HapticPreset::Warning));
    EXPECT_EQ(State().FoodStorage.GetAmount(&Noodles()), 2);
}

TEST_F(HomeScreensTest, ARowPressedOnceAfterARebuildEatsOnce) {
    Play();
    gameplay->SetHunger(50);
    State().FoodStorage.Add(&Noodles(), 3);
    Fridge().Open();
    Settle(0.5);
    Fridge().SetEatMode(1);
    Fridge().SetEatMode(1); // two rebuilds: the row's old callbacks are gone
    Fridge().FoodItems()[0]->buyButton->Press();
    FinishAction();
    // A callback left over from an earlier build would answer the same press as well and could eat
    // a second portion, leaving fewer than 2.
    EXPECT_EQ(State().FoodStorage.GetAmount(&Noodles()), 2);
}

TEST_F(HomeScreensTest, TheFridgeLeadsToTheFoodShop) {
    Play();
    Fridge().Open();
    Settle(0.5);
    ASSERT_TRUE(Tap("Screens/FridgeScreen/Toolbar/GoToShop"));
    Settle(0.5);
    EXPECT_TRUE(Current(*parts.mainUI->shopFoodScreen));
    EXPECT_EQ(Fridge().IsOpened(), false);
}

// --- the bookshelf ---

TEST_F(HomeScreensTest, AnEmptyBookshelfShowsItsEmptySectionAndNoRows) {
    Play();
    // The storage starts without books, so the empty section is expected as soon as the screen
    // opens.
    Shelf().Open();
    Settle(0.5);
    EXPECT_TRUE(Shelf().BookItems().empty());
    EXPECT_TRUE(Shelf().bookshelfEmptySection->IsActiveSelf());
}

TEST_F(HomeScreensTest, FinishingABookGrantsItsRewardsLineByLine) {
    tables.books[0].RewardedIntelligence = 0;
    tables.books[0].RewardedVitality = 1;
    tables.books[0].RewardedCharisma = 2;
    Play();
    State().BooksStorage.Add(&Novel(), 1);
    // One of the three readings is already done, so the two presses below finish the book. The
    // first only moves the progress to 2/3, and the second grants the rewards.
    State().SetBookProgress(&Novel(), 1);
    Shelf().Open();
    Settle(0.5);
    ASSERT_EQ(Shelf().BookItems().size(), 1u);
    EXPECT_EQ(Shelf().BookItems()[0]->progressTextField->GetText(), "Progress 1/3");
    EXPECT_EQ(Shelf().BookItems()[0]->stockTextField->GetText(), "Stock: 1");

    Shelf().BookItems()[0]->buyButton->Press();
    FinishAction();
    EXPECT_EQ(Shelf().BookItems()[0]->progressTextField->GetText(), "Progress 2/3");
    EXPECT_EQ(State().Energy.CurrentValue, 100 - tables.books[0].ReadEnergyCost);

    // The row is fetched again instead of being kept in a variable, so the test does not rely on
    // the same row object surviving a finished reading.
    Shelf().BookItems()[0]->buyButton->Press();
    FinishAction();
    // Each reward above 0 has its own line ending in a line break. Intelligence was set to 0 and
    // is left out.
    EXPECT_EQ(Feedback(), "You've gained 1 Vitality <sprite name=Vitality>\n"
                          "You've gained 2 Charisma <sprite name=Charisma>\n");
    EXPECT_EQ(gameplay->GetStatValue(gameplay->VitalityStat())->Value, 1);
    EXPECT_EQ(gameplay->GetStatValue(gameplay->CharismaStat())->Value, 2);
    EXPECT_TRUE(Shelf().BookItems().empty()); // the only copy is used up
    EXPECT_TRUE(Shelf().bookshelfEmptySection->IsActiveSelf());
}

TEST_F(HomeScreensTest, ABookWithoutRewardsGrantsNothing) {
    tables.books[0].RewardedIntelligence = 0;
    tables.books[0].RewardedCharisma = 0;
    // A single reading now finishes the book, so the missing rewards are tested on a real
    // completion and not on mere progress.
    tables.books[0].RequiredReadings = 1;
    Play();
    State().BooksStorage.Add(&Novel(), 2);
    Shelf().Open();
    Settle(0.5);
    Shelf().BookItems()[0]->buyButton->Press();
    FinishAction();
    EXPECT_EQ(Feedback(), "");
    // Goes through all stats, so a reward given to the wrong one would show up too.
    for (const CharacterStat* stat : gameplay->AllStats()) {
        EXPECT_EQ(gameplay->GetStatValue(stat)->Value, 0) << stat->ID;
    }
    // Finishing used up one of the two copies, which keeps the row with a stock of 1.
    EXPECT_EQ(Shelf().BookItems()[0]->stockTextField->GetText(), "Stock: 1");
}

TEST_F(HomeScreensTest, ReadingWhileTooTiredIsRefused) {
    Play();
    State().BooksStorage.Add(&Novel(), 1);
    // One less than a reading costs. The refusal must leave the progress at 0, which the last
    // check confirms.
    gameplay->SetEnergy(tables.books[0].ReadEnergyCost - 1);
    Shelf().Open();
    Settle(0.5);
    Shelf().BookItems()[0]->buyButton->Press();
    EXPECT_FALSE(parts.actionOverlay->IsActionPerforming());
    EXPECT_EQ(Feedback(), "Too tired!");
    EXPECT_TRUE(Played(HapticPreset::Warning));
    EXPECT_EQ(State().GetBookProgress(&Novel()), 0);
}

TEST_F(HomeScreensTest, TheBookshelfLeadsToTheBookShop) {
    Play();
    Shelf().Open();
    Settle(0.5);
    // The shop opens through the screen switching, so after the wait it is the current screen in
    // place of the bookshelf.
    ASSERT_TRUE(Tap("Screens/BookshelfScreen/GoToShop"));
    Settle(0.5);
    EXPECT_TRUE(Current(*parts.mainUI->shopBooksScreen));
}

} // namespace
