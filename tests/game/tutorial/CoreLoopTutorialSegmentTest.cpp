#include "game/tutorial/CoreLoopTutorialSegment.hpp"

#include "../ui/InterfaceSceneFixture.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/ui/FridgeFoodItem.hpp"
#include "game/ui/FridgeScreen.hpp"
#include "game/ui/HomeScreen.hpp"
#include "game/ui/JobsScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/ShopFoodScreen.hpp"
#include "game/ui/ShopItem.hpp"
#include "game/ui/WorkScreen.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Quelt;
using namespace Quelt::Tutorial;

// The authored interface on the small test tables, started as the game starts a new player:
// the rules object's start makes the core tutorial and runs it.
class CoreLoopTutorialTest : public Testing::InterfaceSceneTest {
protected:
    void StartNewPlayer() {
        driver.RunFrame();
        gameplay = &driver.GetScene().CreateObject("Rules").AddComponent<Gameplay>();
        gameplay->SetUtcClock([this] { return now; });
        MainUI* hub = parts.mainUI;
        gameplay->Hooks().BindInterface = [hub](Gameplay& rules) { hub->SetGameplay(rules); };
        // What the tutorial's first actions leave behind, seen as they happen.
        gameplay->OnEnergyChanged.Subscribe([this] {
            energyAtChange = State().Energy.CurrentValue;
            textsShownAtChange = Tools().TextController()->ShownLabels().size();
        });
        gameplay->Hooks().StartCoreTutorial = [this](Gameplay& rules) {
            segment = std::make_shared<CoreLoopTutorialSegment>(Tools(), rules, *parts.mainUI);
            segment->Start([this] {
                ++finishedCalls;
                finishedFlagAtEnd = State().CoreTutorialFinished.Value();
            });
        };
        configuration = tables.Build();
        gameplay->StartGameplay(configuration);
        Settle(0.6);
    }

    TutorialTools& Tools() { return *parts.tutorialTools; }
    TutorialScreenLock& Lock() { return *Tools().ScreenLock(); }
    TutorialHandController& Hand() { return *Tools().HandController(); }
    GameState& State() { return gameplay->GameState(); }
    MainUI& Hub() { return *parts.mainUI; }
    HomeScreen& Home() { return *Hub().GetHomeScreen(); }
    FridgeScreen& Fridge() { return *Hub().GetFridgeScreen(); }
    ShopFoodScreen& Shop() { return *Hub().GetShopFoodScreen(); }
    static Engine::InterfaceRect* RectOf(const Engine::Button* button) {
        return Engine::InterfaceRect::Of(button->GetSceneObject());
    }
    std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const auto* label : Tools().TextController()->ShownLabels()) {
            texts.push_back(label->GetText());
        }
        return texts;
    }
    bool TapObject(const Engine::SceneObject& object) { return interface.TapObject(object); }
    // A tap on a button that starts a timed action, then the wait for its end.
    void TapAndWait(const Engine::SceneObject& object, double seconds = 2.0) {
        TapObject(object);
        Settle(seconds);
    }
    // The tutorial is waiting on this target with this look.
    void ExpectStep(const Engine::InterfaceRect* target, bool shaded, std::vector<std::string> texts) {
        EXPECT_EQ(Lock().Target(), target);
        EXPECT_EQ(Lock().IsVisible(), shaded);
        EXPECT_TRUE(Lock().Top()->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(Texts(), texts);
    }
    bool JobsScrolling() { return Hub().GetJobsScreen()->scrollView->IsEnabled(); }
    bool BadgeShown(const Engine::Ref<CheckOutIcon>& badge) { return badge->GetSceneObject().GetLocalScale().x > 0.5f; }

    // Steps 1 to 4 with real taps; the shifts it took.
    int PlayUntilHungry() {
        Tap("Screens");
        Tap("BottomBar/Panel/Work");
        Settle(0.5);
        TapObject(Hub().GetJobsScreen()->JobItems().at(0)->button->GetSceneObject());
        Settle(0.5);
        const Engine::SceneObject& tap = Hub().GetWorkScreen()->tapButton->GetSceneObject();
        int shifts = 0;
        while (Lock().Target() == Hub().GetWorkScreen()->TapButtonRect() && shifts < 100) {
            TapAndWait(tap);
            ++shifts;
        }
        return shifts;
    }
    void OpenHomeAndFridge() {
        Tap("BottomBar/Panel/Home");
        Settle(0.5);
        TapObject(Home().FridgeButton()->GetSceneObject());
        Settle(0.5);
    }

    std::shared_ptr<CoreLoopTutorialSegment> segment;
    int energyAtChange = -1;
    std::size_t textsShownAtChange = 99;
    int finishedCalls = 0;
    bool finishedFlagAtEnd = false;
};

TEST_F(CoreLoopTutorialTest, FreshGameStartsWithoutAJobAndFullVitalsBeforeTheWelcome) {
    StartNewPlayer();
    EXPECT_EQ(gameplay->GetCurrentJob(), nullptr);
    EXPECT_EQ(energyAtChange, State().Energy.MaxValue);
    EXPECT_EQ(textsShownAtChange, 0u);
    EXPECT_EQ(State().Hunger.CurrentValue, State().Hunger.MaxValue);
    EXPECT_EQ(Lock().Target(), nullptr);
    EXPECT_TRUE(Lock().Bottom()->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Welcome To <nobr>Brindlewood</nobr>", "Tap Anywhere To Continue"}));
    EXPECT_FALSE(Tools().SkipTutorialButton()->GetSceneObject().IsActiveSelf());
}

TEST_F(CoreLoopTutorialTest, EveryStepWaitsOnItsTargetUntilTheLoopIsDone) {
    StartNewPlayer();
    // Something new to check at school: its badge stays hidden until the tutorial ends.
    State().NewEducationToCheck = &configuration->Educations().front();
    Settle(0.6);
    EXPECT_FALSE(BadgeShown(Hub().educationsCheckOutIcon));
    Engine::Button& work = *Hub().BottomBarWorkButton();
    Engine::Button& home = *Hub().BottomBarHomeButton();

    // 1: a press anywhere; a second one does nothing more.
    Tap("Screens");
    ExpectStep(RectOf(&work), true, {"Let's Start by Finding a Job!"});
    Tap("Screens");
    ExpectStep(RectOf(&work), true, {"Let's Start by Finding a Job!"});
    EXPECT_FLOAT_EQ(Hand().tapHand->GetSceneObject().GetLocalRotation(), 75.0f);

    // 2 -> 3: the work button leads to the jobs list; only the first row's apply button is free.
    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    JobItem& dishwasher = *Hub().GetJobsScreen()->JobItems().at(0);
    ExpectStep(dishwasher.ButtonRect(), true, {"Apply To Dishwasher Job"});
    EXPECT_FALSE(JobsScrolling());
    Tap("Screens/WorkTabs/WorkTab");
    Settle(0.4);
    EXPECT_EQ(Hub().GetJobsScreen()->IsOpened(), true);

    // 3 -> 4: applying opens the work screen.
    TapObject(dishwasher.button->GetSceneObject());
    Settle(0.5);
    ASSERT_NE(gameplay->GetCurrentJob(), nullptr);
    EXPECT_TRUE(JobsScrolling());
    EXPECT_EQ(Hub().GetWorkScreen()->IsOpened(), true);
    Engine::InterfaceRect* tap = Hub().GetWorkScreen()->TapButtonRect();
    ExpectStep(tap, true, {"Tap to Work and Earn!"});

    // 4: the shade and the text go after the first shift; the rest stays blocked.
    TapAndWait(tap->GetSceneObject());
    ExpectStep(tap, false, {});
    Tap("BottomBar/Panel/Home");
    Settle(0.4);
    EXPECT_EQ(Hub().GetWorkScreen()->IsOpened(), true);
    int shifts = 1;
    while (!gameplay->IsLowHunger() && shifts < 100) {
        ExpectStep(tap, false, {});
        TapAndWait(tap->GetSceneObject());
        ++shifts;
    }
    EXPECT_EQ(shifts, 15); // 100 hunger, 6 a shift, warned at 10 %

    // 5 -> 6: home, then the fridge with the home screen's own fridge hint hidden.
    ExpectStep(RectOf(&home), true, {"You are getting Hungry"});
    Tap("BottomBar/Panel/Home");
    Settle(0.5);
    ExpectStep(RectOf(Home().FridgeButton()), false, {});
    EXPECT_EQ(Hand().Target(), Home().FridgeTapHandTarget());
    EXPECT_FALSE(Home().fridgeTapHand->GetSceneObject().IsActiveSelf());

    // 6 -> 7 -> 8.
    TapObject(Home().FridgeButton()->GetSceneObject());
    Settle(0.5);
    ExpectStep(RectOf(Fridge().GoToShopButton()), false, {});
    TapObject(Fridge().GoToShopButton()->GetSceneObject());
    Settle(0.5);
    ShopItem& bread = *Shop().FoodItems().at(1);
    ExpectStep(bread.BuyButtonRect(), false, {});
    EXPECT_EQ(Hand().Offset(), (Engine::Vector2{40, 0}));

    // 8: five purchases, counted as the shop reports them.
    for (int purchase = 1; purchase <= 5; ++purchase) {
        ExpectStep(bread.BuyButtonRect(), false, {});
        TapObject(bread.buyButton->GetSceneObject());
        Settle(0.3);
    }
    ExpectStep(RectOf(&home), false, {});

    // 9 -> 10 -> 11.
    Tap("BottomBar/Panel/Home");
    Settle(0.5);
    ExpectStep(RectOf(Home().FridgeButton()), false, {});
    TapObject(Home().FridgeButton()->GetSceneObject());
    Settle(0.5);
    FridgeFoodItem& stored = *Fridge().FoodItems().at(0);
    ExpectStep(stored.BuyButtonRect(), true, {"Eat your food!"});

    // 11: five finished meals.
    for (int meal = 1; meal <= 5; ++meal) {
        TapAndWait(stored.buyButton->GetSceneObject());
        if (meal < 5) {
            ExpectStep(stored.BuyButtonRect(), false, {});
        }
    }
    ExpectStep(RectOf(&home), true, {"Now let's get some rest!"});

    // 12 -> 13: three sleeps. The fridge steps took their hint requests back: the flat's own
    // fridge hint shows again once hunger runs low.
    Tap("BottomBar/Panel/Home");
    Settle(0.5);
    gameplay->SetHunger(5);
    Settle(0.2);
    EXPECT_TRUE(Home().fridgeTapHand->GetSceneObject().IsActiveSelf());
    for (int sleep = 1; sleep <= 3; ++sleep) {
        ExpectStep(RectOf(Home().BedButton()), false, {});
        TapAndWait(Home().BedButton()->GetSceneObject(), 3.0);
    }

    // 14: back to work, and the tutorial is done.
    ExpectStep(RectOf(&work), true, {"Let's work some more"});
    EXPECT_FALSE(State().CoreTutorialFinished.Value());
    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_TRUE(finishedFlagAtEnd);
    EXPECT_TRUE(State().CoreTutorialFinished.Value());
    EXPECT_FALSE(Lock().Top()->GetSceneObject().IsActiveSelf());
    EXPECT_FALSE(Hand().tapHand->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(Texts().empty());
    EXPECT_TRUE(BadgeShown(Hub().educationsCheckOutIcon));
}

TEST_F(CoreLoopTutorialTest, OutsideTheHoleTheClearLockStillBlocksWhileWorking) {
    StartNewPlayer();
    Tap("Screens");
    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    TapObject(Hub().GetJobsScreen()->JobItems().at(0)->button->GetSceneObject());
    Settle(0.5);
    TapAndWait(Hub().GetWorkScreen()->tapButton->GetSceneObject());
    ASSERT_FALSE(Lock().IsVisible());
    int presses = 0;
    Lock().OnLockedAreaPress().Subscribe([&] { ++presses; });
    for (const char* blocked : {"BottomBar/Panel/Home", "BottomBar/Panel/Shop", "Screens/WorkTabs/JobsTab"}) {
        Tap(blocked);
        Settle(0.4);
        EXPECT_EQ(Hub().GetWorkScreen()->IsOpened(), true) << blocked;
    }
    EXPECT_EQ(presses, 3);
}

TEST_F(CoreLoopTutorialTest, AStepWhoseTargetIsMissingIsLoggedAndPassedOver) {
    // One food only: the shop has no second row to buy from, so nothing reaches the fridge either.
    tables.foods.resize(1);
    Engine::LogCapture log;
    StartNewPlayer();
    PlayUntilHungry();
    OpenHomeAndFridge();
    TapObject(Fridge().GoToShopButton()->GetSceneObject());
    Settle(0.5);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "buy food"));
    ExpectStep(RectOf(Hub().BottomBarHomeButton()), false, {});
    OpenHomeAndFridge();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "eat food"));
    ExpectStep(RectOf(Hub().BottomBarHomeButton()), true, {"Now let's get some rest!"});
}

TEST_F(CoreLoopTutorialTest, ATutorialThatIsGoneReactsToNothing) {
    StartNewPlayer();
    Tap("Screens");
    ASSERT_EQ(Lock().Target(), RectOf(Hub().BottomBarWorkButton()));
    segment.reset();
    Tap("BottomBar/Panel/Work");
    Settle(0.5);
    // The button did its own work; the chain did not move on.
    EXPECT_EQ(Hub().GetJobsScreen()->IsOpened(), true);
    EXPECT_EQ(Lock().Target(), RectOf(Hub().BottomBarWorkButton()));
}

TEST_F(CoreLoopTutorialTest, ASecondStartIsRefusedAndTheRunningChainGoesOn) {
    StartNewPlayer();
    Engine::LogCapture log;
    segment->Start();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "runs once"));
    Tap("Screens");
    ExpectStep(RectOf(Hub().BottomBarWorkButton()), true, {"Let's Start by Finding a Job!"});
}

} // namespace
