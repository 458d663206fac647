#include "game/tutorial/CoreLoopTutorialSegment.hpp"

#include "../ui/InterfaceSceneFixture.hpp"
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
    void SetUp() override {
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

    std::shared_ptr<CoreLoopTutorialSegment> segment;
    int energyAtChange = -1;
    std::size_t textsShownAtChange = 99;
    int finishedCalls = 0;
    bool finishedFlagAtEnd = false;
};

TEST_F(CoreLoopTutorialTest, FreshGameStartsWithoutAJobAndFullVitalsBeforeTheWelcome) {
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

    // 12 -> 13: three sleeps.
    Tap("BottomBar/Panel/Home");
    Settle(0.5);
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
}

} // namespace
