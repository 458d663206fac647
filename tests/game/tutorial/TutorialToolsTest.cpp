/*
 * Tests a tutorial's on-screen helpers in a headless scene: a lock that blocks the screen around a
 * hole, a hand that points at a rectangle, pooled texts placed by height, and the skip button of
 * the tools object. Each fixture builds its scene in the constructor, and the tests then call the
 * component and read back positions, active flags and click counters. Lock and hand both follow a
 * moving target, so those tests move the target, run a frame and measure again. Where a component
 * needs its fields filled before its creation step runs, the scene is built inside a
 * ConstructionScope.
 */
#include "game/tutorial/TutorialTools.hpp"

#include "../ui/UiTestScene.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/TapHand.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Quelt;
using namespace Quelt::Tutorial;
using Engine::SceneObject;
using Engine::Vector2;
using Padding = TutorialScreenLock::Padding;
using HeightPercentage = TutorialTextController::ITextPosition::HeightPercentage;

// A lock over a canvas of its own, 1080 x 1920, with a 100 x 100 target placed from the canvas's
// bottom-left corner.
class ScreenLockTest : public ::testing::Test {
protected:
    // The canvas has anchors, pivot and position at zero, so the numbers in the tests read
    // directly as canvas points. The target covers x 200..300 and y 400..500, the outside button x
    // 700..800 and y 1500..1600. Both buttons count their clicks, which tells a tap that got
    // through the lock from one that was stopped.
    ScreenLockTest() {
        SceneObject& big = scene.Object("Big", nullptr, {1080, 1920});
        big.AddComponent<Engine::Canvas>();
        auto& bigRect = *Engine::InterfaceRect::Of(big);
        bigRect.SetAnchors({0, 0}, {0, 0});
        bigRect.SetPivot({0, 0});
        bigRect.SetAnchoredPosition({0, 0});
        target = &Pinned("Target", big, {200, 400}, {100, 100});
        target->GetSceneObject().AddComponent<Engine::InterfaceImage>();
        below = &target->GetSceneObject().AddComponent<Engine::Button>();
        below->AddListener([this] { ++targetClicks; });
        SceneObject& outsideObject = Pinned("Outside", big, {700, 1500}, {100, 100}).GetSceneObject();
        outsideObject.AddComponent<Engine::InterfaceImage>();
        outsideObject.AddComponent<Engine::Button>().AddListener([this] { ++outsideClicks; });
        SceneObject& lockObject = scene.Object("Lock", &big, {1080, 1920});
        lock = &lockObject.AddComponent<TutorialScreenLock>();
        lock->lockColor = Engine::Color{0.1f, 0.1f, 0.2f, 0.7f};
        lock->OnLockedAreaPress().Subscribe([this] { ++presses; });
        driver.RunFrame();
    }

    // With both anchors in the parent's corner and the pivot at zero, the anchored position is the
    // rectangle's own bottom-left corner. Other anchors or another pivot would shift every
    // expected number below.
    Engine::InterfaceRect& Pinned(const std::string& name, SceneObject& parent, Vector2 position, Vector2 size) {
        auto& rect = scene.Rect(name, &parent, size);
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(position);
        return rect;
    }

    // Position and size of a panel, in canvas units from the canvas's bottom-left corner.
    static std::pair<Vector2, Vector2> Placement(const Engine::InterfaceImage* panel) {
        // The size delta equals the real size only while a panel's two anchors coincide. A panel
        // stretched between its anchors would report a difference here, not a size.
        return {panel->GetRect()->GetAnchoredPosition(), panel->GetRect()->GetSizeDelta()};
    }

    // A tap at a canvas point (y up), as a finger would.
    void TapAt(Vector2 point) {
        // Press and release hit the same point with no frame between them, so the counters can be
        // read as soon as the call returns.
        scene.interface.GetDispatcher().Press(driver.GetScene(), point);
        scene.interface.GetDispatcher().Release(driver.GetScene(), point);
    }

    // Members are constructed in the order declared and the scene takes the driver, so the driver
    // has to stay above it.
    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
    Engine::InterfaceRect* target = nullptr;
    Engine::Button* below = nullptr;
    TutorialScreenLock* lock = nullptr;
    int presses = 0;
    int targetClicks = 0;
    int outsideClicks = 0;
};

using Placed = std::pair<Vector2, Vector2>;

TEST_F(ScreenLockTest, StartsHiddenWithFourInactivePanels) {
    for (const auto* panel : {lock->Top(), lock->Bottom(), lock->Left(), lock->Right()}) {
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->GetSceneObject().IsActiveSelf());
        EXPECT_TRUE(panel->IsRaycastTarget());
    }
    EXPECT_EQ(lock->Top()->GetSceneObject().GetName(), "Top");
    // The point lies on neither button, so only a lock panel could report it. The zero count shows
    // that a hidden lock takes no presses.
    TapAt({50, 50});
    EXPECT_EQ(presses, 0);
}

// The third padding value moves the hole's top edge up, 500 + 20 = 520, and the fourth moves its
// bottom edge down, 400 - 50 = 350.
TEST_F(ScreenLockTest, PaddedHoleLeavesTheFourPanelsAroundIt) {
    lock->LockEverythingExceptTarget(target, Padding(20, 20, 20, 50), true);
    // Hole x 180..320, y 350..520.
    EXPECT_EQ(Placement(lock->Bottom()), (Placed{{0, 0}, {1080, 350}}));
    // The bottom and top panels take the full canvas width, while the side panels take just the
    // hole's height, 520 - 350 = 170. That way the panels meet without overlapping, and no point
    // is covered twice. The top panel is 1920 - 520 = 1400 high, the right one 1080 - 320 = 760
    // wide.
    EXPECT_EQ(Placement(lock->Top()), (Placed{{0, 520}, {1080, 1400}}));
    EXPECT_EQ(Placement(lock->Left()), (Placed{{0, 350}, {180, 170}}));
    EXPECT_EQ(Placement(lock->Right()), (Placed{{320, 350}, {760, 170}}));
    EXPECT_EQ(lock->Bottom()->GetColor(), lock->lockColor);
}

TEST_F(ScreenLockTest, SidesClampToTheCanvas) {
    // The padding to apply and the position and size then expected of each panel.
    struct Case {
        Padding padding;
        Placed left;
        Placed right;
        Placed bottom;
        Placed top;
    };
    // Unclamped, the first hole would run from 200 - 1000 = -800 to 300 + 1000 = 1300; it is cut
    // to 0..1080, which leaves side panels of zero width at the canvas edges. In the last case the
    // left edge moves to 280 and the right one to 220. The two are put in order, so the left panel
    // ends at 220, the right one starts at 280 and no width turns negative.
    const Case cases[] = {
        // Padding 1000 left and right: the hole spans the whole width.
        {Padding(1000, 1000, 0, 0),
         {{0, 400}, {0, 100}},
         {{1080, 400}, {0, 100}},
         {{0, 0}, {1080, 400}},
         {{0, 500}, {1080, 1420}}},
        // A hole taller than the canvas: no panel above or below.
        {Padding(0, 0, 5000, 5000),
         {{0, 0}, {200, 1920}},
         {{300, 0}, {780, 1920}},
         {{0, 0}, {1080, 0}},
         {{0, 1920}, {1080, 0}}},
        // A negative padding beyond the target's size crosses the corners: still a valid (empty) hole.
        {Padding(-80, -80, 0, 0),
         {{0, 400}, {220, 100}},
         {{280, 400}, {800, 100}},
         {{0, 0}, {1080, 400}},
         {{0, 500}, {1080, 1420}}},
    };
    // The same lock is locked again for each case without hiding it first, and the panels are
    // measured with no frame in between. Each call therefore has to replace the whole earlier
    // layout by itself.
    for (const Case& c : cases) {
        lock->LockEverythingExceptTarget(target, c.padding, true);
        EXPECT_EQ(Placement(lock->Left()), c.left) << c.padding.Left();
        EXPECT_EQ(Placement(lock->Right()), c.right) << c.padding.Left();
        EXPECT_EQ(Placement(lock->Bottom()), c.bottom) << c.padding.Top();
        EXPECT_EQ(Placement(lock->Top()), c.top) << c.padding.Top();
    }
}

// Without a hole the bottom panel alone covers the canvas and the top one shrinks to nothing, so a
// press meets one panel and is reported once.
TEST_F(ScreenLockTest, WholeScreenLockReportsEveryPressOnce) {
    lock->LockWholeScreen();
    EXPECT_EQ(Placement(lock->Bottom()), (Placed{{0, 0}, {1080, 1920}}));
    EXPECT_EQ(Placement(lock->Top()), (Placed{{0, 0}, {0, 0}}));
    // One point on the target, one on bare canvas near the top-left corner and one on the outside
    // button. Each adds one press, and neither button hears of it.
    for (const Vector2 point : {Vector2{250, 450}, Vector2{5, 1915}, Vector2{750, 1550}}) {
        TapAt(point);
    }
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(targetClicks, 0);
    EXPECT_EQ(outsideClicks, 0);
    // Later frames only recolour: the whole-screen panel stays.
    driver.RunFrames(2);
    EXPECT_EQ(Placement(lock->Bottom()), (Placed{{0, 0}, {1080, 1920}}));
}

TEST_F(ScreenLockTest, ClearLockIsInvisibleButStillBlocksOutsideTheHole) {
    // The last argument chooses between the lock colour and a clear one. It changes the look
    // alone: the panels remain active and go on catching taps.
    lock->LockEverythingExceptTarget(target, std::nullopt, false);
    for (const auto* panel : {lock->Top(), lock->Bottom(), lock->Left(), lock->Right()}) {
        EXPECT_EQ(panel->GetColor(), Engine::Color::Clear());
        EXPECT_TRUE(panel->GetSceneObject().IsActiveSelf());
    }
    // The centre of the outside button, which a panel covers: the lock counts the press and the
    // button gets no click.
    TapAt({750, 1550});
    EXPECT_EQ(outsideClicks, 0);
    EXPECT_EQ(presses, 1);
    // The centre of the target, inside the hole: the button gets the click and the lock's count
    // stays at 1.
    TapAt({250, 450});
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(presses, 1);
}

TEST_F(ScreenLockTest, HoleFollowsAMovingTargetAfterEveryFrameAndHideFreesTheScreen) {
    lock->LockEverythingExceptTarget(target);
    // The target moves with no second lock call, so the frame has to rebuild the panels. The left
    // one now reaches to x = 600 and is as high as the target, 100, because no padding was given.
    target->SetAnchoredPosition({600, 800});
    driver.RunFrame();
    EXPECT_EQ(Placement(lock->Left()), (Placed{{0, 800}, {600, 100}}));
    lock->Hide();
    // Hiding the lock also drops its target, unlike the hand, whose Hide keeps it.
    EXPECT_EQ(lock->Target(), nullptr);
    EXPECT_FALSE(lock->Top()->GetSceneObject().IsActiveSelf());
    TapAt({750, 1550});
    EXPECT_EQ(outsideClicks, 1);
    EXPECT_EQ(presses, 0);
}

// --- the pointing hand ---

class HandControllerTest : public ::testing::Test {
protected:
    // The scope lasts to the end of the constructor and holds back the creation step of the
    // components, so tapHand is already set when that step runs. The target is 100 x 60 at (100,
    // 300), which puts its centre at (150, 330).
    HandControllerTest() {
        Engine::Scene::ConstructionScope building(driver.GetScene());
        SceneObject& area = scene.Object("Hand");
        controller = &area.AddComponent<TutorialHandController>();
        SceneObject& handObject = scene.Object("TapHand", &area, {0, 0});
        hand = &handObject.AddComponent<TapHand>();
        controller->tapHand = hand;
        target = &scene.Rect("Target", nullptr, {100, 60});
        target->SetAnchors({0, 0}, {0, 0});
        target->SetPivot({0, 0});
        target->SetAnchoredPosition({100, 300});
    }

    Vector2 HandWorld() const { return hand->GetSceneObject().GetPosition().XY(); }

    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
    TutorialHandController* controller = nullptr;
    TapHand* hand = nullptr;
    Engine::InterfaceRect* target = nullptr;
};

TEST_F(HandControllerTest, HiddenWhenCreatedAndPlacedAtTheTargetsCentrePlusOffset) {
    EXPECT_FALSE(hand->GetSceneObject().IsActiveSelf());
    // Centre (150, 330) plus the offset (40, 0) gives (190, 330), with no frame needed.
    controller->ShowAt(target, TutorialHandController::Direction::BottomRight, {40, 0});
    EXPECT_TRUE(hand->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(HandWorld(), (Vector2{190, 330}));
    // It follows the target after every frame.
    target->SetAnchoredPosition({200, 500});
    // The offset is kept while following: 200 + 50 + 40 = 290 and 500 + 30 = 530.
    driver.RunFrame();
    EXPECT_EQ(HandWorld(), (Vector2{290, 530}));
    controller->Hide();
    EXPECT_FALSE(hand->GetSceneObject().IsActiveSelf());
    EXPECT_EQ(controller->Target(), target);
}

TEST_F(HandControllerTest, DirectionSetsMirrorAndRotation) {
    // The left-hand directions mirror the hand with a negative x scale, and their rotation changes
    // sign along with it.
    struct Case {
        TutorialHandController::Direction direction;
        float scaleX;
        float rotation;
    };
    const Case cases[] = {
        {TutorialHandController::Direction::UpperRight, 1, 75},
        {TutorialHandController::Direction::BottomRight, 1, 0},
        {TutorialHandController::Direction::BottomLeft, -1, 0},
        {TutorialHandController::Direction::UpperLeft, -1, -75},
    };
    for (const Case& c : cases) {
        controller->ShowAt(target, c.direction);
        EXPECT_EQ(hand->GetSceneObject().GetLocalScale(), (Engine::Vector3{c.scaleX, 1, 1}));
        EXPECT_FLOAT_EQ(hand->GetSceneObject().GetLocalRotation(), c.rotation);
        // No offset is passed, so the hand sits on the target's centre in each direction.
        // Mirroring and turning must not move it.
        EXPECT_EQ(HandWorld(), (Vector2{150, 330}));
    }
    // A value outside the four leaves the last look.
    controller->ShowAt(target, static_cast<TutorialHandController::Direction>(7));
    // The loop ended with the upper left direction, so its -75 is what has to remain.
    EXPECT_FLOAT_EQ(hand->GetSceneObject().GetLocalRotation(), -75);
}

// --- the texts ---

class TextControllerTest : public ::testing::Test {
protected:
    // The template is handed to the pool before the scope closes, so the creation step already
    // finds it. Its pivot in the corner is a value the tests look for later: ShowTexts replaces
    // it, a configuration without a pivot leaves it.
    TextControllerTest() {
        Engine::Scene::ConstructionScope building(driver.GetScene());
        SceneObject& area = scene.Object("Texts");
        texts = &area.AddComponent<TutorialTextController>();
        auto& label = scene.Object("Template", &area, {400, 100}).AddComponent<Engine::RichTextLabel>();
        label.GetRect()->SetPivot({0, 0});
        texts->textFieldsPool.SetInstanceTemplate(&label);
    }

    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
    TutorialTextController* texts = nullptr;
};

TEST_F(TextControllerTest, HeightPercentageIsLimitedToTheTextArea) {
    // NAN needs a case of its own, because it compares false with both limits and would pass
    // through an ordinary clamp. It is stored as 0.
    const std::pair<float, float> cases[] = {{150, 100}, {-5, 0}, {40, 40}, {0, 0}, {100, 100}, {NAN, 0}};
    for (const auto& [given, stored] : cases) {
        const HeightPercentage position(given);
        EXPECT_EQ(position.PercentageFromBottom(), stored) << given;
        const auto [anchorMin, anchorMax, anchored] = position.GetPosition();
        // The height becomes an anchor fraction, so 40 gives (0.5, 0.4): centred across the area,
        // 40% up. Both anchors are equal, which keeps the label from stretching.
        EXPECT_EQ(anchorMin, (Vector2{0.5f, stored / 100}));
        EXPECT_EQ(anchorMax, anchorMin);
        EXPECT_EQ(anchored, (Vector2{0, 0}));
    }
}

TEST_F(TextControllerTest, PoolShowsExactlyTheAskedTexts) {
    EXPECT_FALSE(texts->textFieldsPool.InstanceTemplate()->GetSceneObject().IsActiveSelf());
    texts->ShowText("One", HeightPercentage(75));
    ASSERT_EQ(texts->ShownLabels().size(), 1u);
    texts->ShowTexts(
        {{"Welcome", std::make_shared<HeightPercentage>(75)}, {"Tap", std::make_shared<HeightPercentage>(30)}});
    // A copy of the list, so it still holds the two labels after Hide and can be compared with the
    // label shown next.
    const auto shown = texts->ShownLabels();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->GetText(), "Welcome");
    EXPECT_EQ(shown[1]->GetText(), "Tap");
    EXPECT_EQ(shown[1]->GetRect()->GetAnchorMin(), (Vector2{0.5f, 0.3f}));
    // The defaults replace the template's pivot and alignment.
    EXPECT_EQ(shown[0]->GetRect()->GetPivot(), TutorialTextController::DefaultPivot);
    EXPECT_EQ(shown[0]->GetHorizontalAlignment(), Engine::HorizontalAlignment::Center);
    texts->Hide();
    EXPECT_TRUE(texts->ShownLabels().empty());
    texts->ShowText("Again", HeightPercentage(40));
    ASSERT_EQ(texts->ShownLabels().size(), 1u);
    // The same label object comes back after Hide, so the pool reuses its instances instead of
    // adding new ones.
    EXPECT_EQ(texts->ShownLabels()[0], shown[0]);
}

TEST_F(TextControllerTest, ConfigurationChangesOnlyWhatItHolds) {
    Engine::RichTextLabel& label = *texts->textFieldsPool.InstanceTemplate();
    // Set to something other than the default Center, so that a configuration that wrote defaults
    // would be noticed.
    label.SetHorizontalAlignment(Engine::HorizontalAlignment::Right);
    TutorialTextController::ConfigureTextField(label, TutorialTextController::TextFieldConfiguration("Plain"));
    EXPECT_EQ(label.GetText(), "Plain");
    EXPECT_EQ(label.GetRect()->GetPivot(), (Vector2{0, 0}));
    EXPECT_EQ(label.GetHorizontalAlignment(), Engine::HorizontalAlignment::Right);
}

TEST(TutorialToolsTest, SkipButtonIsDeactivatedWhenTheToolsAreCreated) {
    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
    TutorialTools* tools = nullptr;
    {
        Engine::Scene::ConstructionScope building(driver.GetScene());
        SceneObject& root = scene.Object("Tutorial");
        tools = &root.AddComponent<TutorialTools>();
        tools->skipTutorialButton = &scene.Object("Skip", &root).AddComponent<Engine::Button>();
        // Still active although the component has been added: the tools switch the button off in
        // the creation step, which waits for the scope to close. This is why the button can be
        // assigned after AddComponent.
        EXPECT_TRUE(tools->SkipTutorialButton()->GetSceneObject().IsActiveSelf());
    }
    EXPECT_FALSE(tools->SkipTutorialButton()->GetSceneObject().IsActiveSelf());
}

} // namespace
