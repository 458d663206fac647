/*
 * Checks how one screen replaces another: by a slide when both belong to the same group, otherwise
 * by a zoom. The switcher runs the new screen's open action, animates, and has the old one hidden
 * by the action registered for it, while remembering the current and previous screens for returns.
 * A switch takes several frames, so tests look after 0.1 seconds to see it under way and after 0.3
 * more to see it done.
 */
#include "game/ui/ScreenSwitching.hpp"

#include "UiTestScene.hpp"
#include "game/ui/SlidingScreensGroup.hpp"

#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

using namespace Quelt;
using Engine::SceneObject;

// Three screens side by side in a group (left, middle, right) and one outside it, each hidden by
// its own disable action and slid out by its own close behaviour.
class ScreenSwitchingTest : public ::testing::Test {
protected:
    ScreenSwitchingTest() {
        switching = &scene.canvas.AddComponent<ScreenSwitching>();
        group = &scene.canvas.AddComponent<SlidingScreensGroup>();
        for (const char* name : {"Left", "Middle", "Right", "Outside"}) {
            SceneObject& screen = scene.Object(name);
            screen.SetActive(false);
            screens.push_back(&screen);
            // The closure refers to the scene object itself, not to the loop's reference, so it
            // stays usable after this step ends.
            switching->RegisterDisableImplementation(screen, [&screen] { screen.SetActive(false); });
        }
        for (int i = 0; i < 3; ++i) {
            group->screens.emplace_back(screens[i]);
            // The first three screens join the group, and their order here decides the slide
            // direction. The index is copied into the closure because the loop variable ends with
            // the loop.
            group->RegisterCloseBehaviour(
                *screens[i], ScreenSlideCloseBehaviour(&Rect(i), [this, i] { screens[i]->SetActive(false); }));
        }
    }

    Engine::InterfaceRect& Rect(int i) { return *screens[i]->GetComponent<Engine::InterfaceRect>(); }

    void Open(int i, std::function<void()> returnAction = nullptr) {
        SceneObject* screen = screens[i];
        Switch(
            i,
            [this, screen] {
                // Counted so that tests can tell a dropped switch from one that ran, and see a
                // return open the screen again.
                ++opened[screen];
                screen->SetActive(true);
            },
            std::move(returnAction), false);
    }
    void Switch(int i, std::function<void()> open, std::function<void()> returnAction, bool asReturn) {
        switching->Switch(switching->CreateDefaultSwitchScreenBehaviour(*screens[i], group, std::move(open), nullptr,
                                                                        std::move(returnAction)),
                          asReturn);
    }
    void Settle() { driver.RunSeconds(0.3); }

    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
    ScreenSwitching* switching = nullptr;
    SlidingScreensGroup* group = nullptr;
    std::vector<SceneObject*> screens;
    std::map<SceneObject*, int> opened;
};

TEST_F(ScreenSwitchingTest, FirstSwitchZoomsInFromNothing) {
    Open(1);
    // The zero scale is set by the switch itself, before a frame has run.
    EXPECT_EQ(Rect(1).GetLocalScale().x, 0.0f);
    EXPECT_TRUE(switching->IsSwitchingInProgress());
    Settle();
    EXPECT_EQ(Rect(1).GetLocalScale().x, 1.0f);
    EXPECT_FALSE(switching->IsSwitchingInProgress());
    EXPECT_EQ(switching->CurrentScreen(), screens[1]);
}

TEST_F(ScreenSwitchingTest, SlidesLeftGoingRightAndRightGoingLeft) {
    Open(1);
    Settle();
    Open(2);
    driver.RunSeconds(0.1);
    EXPECT_LT(Rect(1).GetAnchoredPosition().x, 0.0f);
    EXPECT_GT(Rect(2).GetAnchoredPosition().x, 0.0f);
    Settle();
    EXPECT_FLOAT_EQ(Rect(1).GetAnchoredPosition().x, -540.0f);
    EXPECT_FALSE(screens[1]->IsActiveSelf());
    EXPECT_FLOAT_EQ(Rect(2).GetAnchoredPosition().x, 0.0f);

    // From index 2 to index 0: the direction follows the order in the group, so the screens need
    // not be neighbours.
    Open(0);
    driver.RunSeconds(0.1);
    EXPECT_GT(Rect(2).GetAnchoredPosition().x, 0.0f);
    EXPECT_LT(Rect(0).GetAnchoredPosition().x, 0.0f);
    Settle();
    EXPECT_FLOAT_EQ(Rect(2).GetAnchoredPosition().x, 540.0f);
    EXPECT_FLOAT_EQ(Rect(0).GetAnchoredPosition().x, 0.0f);
}

TEST_F(ScreenSwitchingTest, SameScreenAndSwitchesDuringAnAnimationAreDropped) {
    Open(0);
    Open(1); // while the first zoom runs
    Settle();
    // The second switch is dropped and not queued: once the zoom ends, the first screen is still
    // current.
    EXPECT_EQ(switching->CurrentScreen(), screens[0]);
    EXPECT_EQ(opened[screens[1]], 0);
    Open(0);
    EXPECT_EQ(opened[screens[0]], 1);
    // Neither dropped switch may change the history, so there is still nothing to go back to.
    EXPECT_EQ(switching->PreviousScreen(), nullptr);
}

TEST_F(ScreenSwitchingTest, ZoomFromOutsideTheGroupDisablesTheOldScreenOnlyAtTheEnd) {
    Open(3);
    Settle();
    Open(1);
    driver.RunSeconds(0.1);
    // The old screen has to stay active while the new one is still growing.
    EXPECT_TRUE(screens[3]->IsActiveSelf());
    Settle();
    EXPECT_FALSE(screens[3]->IsActiveSelf());
    EXPECT_EQ(Rect(1).GetLocalScale().y, 1.0f);
}

TEST_F(ScreenSwitchingTest, ReturnsUseTheOpenActionAndSwapTheScreens) {
    switching->PerformReturn(); // nothing to return to
    EXPECT_EQ(switching->CurrentScreen(), nullptr);
    Open(3);
    Settle();
    Open(1);
    Settle();
    switching->PerformReturn();
    Settle();
    EXPECT_EQ(switching->CurrentScreen(), screens[3]);
    EXPECT_EQ(opened[screens[3]], 2); // the open action stands in for the missing return action
    EXPECT_FALSE(screens[1]->IsActiveSelf());
    // The screen being left shrinks to nothing, the reverse of the zoom that opened it.
    EXPECT_EQ(Rect(1).GetLocalScale().x, 0.0f);
    // A return swaps current and previous, so a second return leads forward again.
    EXPECT_EQ(switching->PreviousScreen(), screens[1]);

    switching->PerformReturn(); // the screen just left, by its own behaviour's return path
    Settle();
    EXPECT_EQ(switching->CurrentScreen(), screens[1]);
    EXPECT_EQ(opened[screens[1]], 2);
    EXPECT_TRUE(screens[1]->IsActiveSelf());
    EXPECT_EQ(Rect(1).GetLocalScale().x, 1.0f); // reset by the zoom that sent the other away
}

TEST_F(ScreenSwitchingTest, MissingRegistrationsAreLoggedAndTheSwitchStillHappens) {
    Engine::LogCapture log;
    SceneObject& bare = scene.Object("Bare");
    // In the group but without a close behaviour or disable action, so the later slide to the
    // middle screen finds nothing to move this one with.
    group->screens.emplace_back(&bare);
    switching->Switch(switching->CreateDefaultSwitchScreenBehaviour(bare, group, [&bare] { bare.SetActive(true); }),
                      false);
    Settle();
    Open(1);
    Settle();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Missing close behaviour for screen Bare"));
    EXPECT_TRUE(bare.IsActiveSelf()); // neither moved nor hidden
    EXPECT_FLOAT_EQ(Rect(1).GetAnchoredPosition().x, 0.0f);

    switching->CloseCurrent();
    // With no action registered, the error is logged and the object is simply deactivated.
    switching->DisableScreen(bare);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Screen disable implementation not set: Bare"));
    EXPECT_FALSE(bare.IsActiveSelf());
    EXPECT_EQ(switching->CurrentScreen(), nullptr);
}

} // namespace
