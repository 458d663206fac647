/*
 * Drives a popup's show and hide animation frame by frame and checks its position, alpha, scale,
 * touch flags and finish callbacks. The fixture switches on sliding, fading and scaling together,
 * so one call moves all three. Many tests first hide the popup instantly to get a known start,
 * then call show or hide and run frames for a stated time. Interruptions matter most: a newer call
 * must cancel what the older one still had pending.
 */
#include "utility/animations/EntryAnimation.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/InterfaceFixture.hpp"

namespace {

using Engine::CanvasGroup;
using Engine::Vector2;
using Engine::Vector3;
using Quelt::UI::Animations::EntryAnimation;

// A popup at (0, 0) that slides in from (-100, 0), fades and grows in, on the default timing (0.5 s, touches
// after 0.15 s).
class EntryAnimationTest : public UiTest::InterfaceFixture {
protected:
    EntryAnimationTest() : popup(AddRect("Popup", nullptr, {0.5f, 0.5f}, {0, 0}, {300, 300})) {
        // The scope object lives until the constructor ends, so both adding the component and
        // setting its three switches happen inside it.
        Engine::Scene::ConstructionScope scope(GetScene());
        animation = &popup.GetSceneObject().AddComponent<EntryAnimation>();
        animation->useSlidingAnimation = true;
        animation->useFadingAnimation = true;
        animation->useScalingAnimation = true;
    }
    CanvasGroup& Group() { return *popup.GetSceneObject().GetComponent<CanvasGroup>(); }
    // Touches need both flags, so a panel with just one of them set counts as untouchable here.
    bool Touchable() { return Group().IsInteractable() && Group().GetBlocksRaycasts(); }
    // Runs frames for about the given seconds (the first update starts the tweens).
    void Run(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    Engine::InterfaceRect& popup;
    EntryAnimation* animation = nullptr;
};

TEST_F(EntryAnimationTest, CreationAddsTheMissingCanvasGroupAndCapturesThePlacement) {
    ASSERT_NE(popup.GetSceneObject().GetComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(animation->targetCanvasGroup.Get(), &Group());
    EXPECT_TRUE(animation->initialized);
    EXPECT_EQ(animation->targetShownPosition, Vector2(0, 0));
    // The shown state is optional and stays empty until the first show or hide, which is how that
    // first call can be told from a repeat.
    EXPECT_FALSE(animation->IsShown().has_value());
}

TEST_F(EntryAnimationTest, TheFirstCallAlwaysActsEvenAHide) {
    animation->HideInstant();
    EXPECT_EQ(animation->IsShown(), false);
    // Hidden means 100 units to the left, fully transparent and scaled to zero, applied without
    // running a frame.
    EXPECT_EQ(popup.GetAnchoredPosition(), Vector2(-100, 0));
    EXPECT_FLOAT_EQ(Group().GetAlpha(), 0);
    EXPECT_EQ(popup.GetLocalScale(), Vector3(0, 0, 0));
    EXPECT_FALSE(Touchable());
}

TEST_F(EntryAnimationTest, ShowEnablesTouchesPartWayAndCallsBackAtTheEnd) {
    animation->HideInstant();
    int finished = 0;
    animation->Show([&] { ++finished; });
    // Touches open at 0.15 s, so the checks at 0.1 s and 0.2 s lie on either side of it.
    Run(0.1);
    EXPECT_FALSE(Touchable());
    Run(0.1);
    EXPECT_TRUE(Touchable());
    EXPECT_EQ(finished, 0);
    // This brings the total to 0.55 s, or 33 frames: enough for the 30 frames of the tween and the
    // one that starts it.
    Run(0.35);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(popup.GetAnchoredPosition(), Vector2(0, 0));
    EXPECT_FLOAT_EQ(Group().GetAlpha(), 1);
    EXPECT_EQ(popup.GetLocalScale(), Vector3(1, 1, 1));
}

TEST_F(EntryAnimationTest, ASecondShowIsIgnoredWithItsCallback) {
    int first = 0;
    int second = 0;
    animation->Show([&] { ++first; });
    // The popup already counts as shown from the first call, although that animation has not
    // finished. The second callback is dropped, not queued.
    animation->Show([&] { ++second; });
    Run(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(EntryAnimationTest, HideDuringAShowDropsItsCallbackAndReversesFromWhereThePanelIs) {
    animation->HideInstant();
    int showFinished = 0;
    animation->Show([&] { ++showFinished; });
    Run(0.25);
    const float x = popup.GetAnchoredPosition().x;
    const float alpha = Group().GetAlpha();
    // These must hold before going on: a panel already at either end could not show a reversal
    // from the middle.
    ASSERT_GT(x, -100);
    ASSERT_LT(x, 0);
    int hideFinished = 0;
    animation->Hide([&] { ++hideFinished; });
    // Hiding blocks touches within the call itself, before any frame runs.
    EXPECT_FALSE(Touchable());
    Frames(2);
    EXPECT_LT(popup.GetAnchoredPosition().x, x);      // going back, with no jump to the shown end
    EXPECT_GT(popup.GetAnchoredPosition().x, x - 25); // out-cubic: two frames cover about a fifth of the way
    EXPECT_LT(Group().GetAlpha(), alpha);
    Run(1);
    EXPECT_EQ(showFinished, 0);
    EXPECT_EQ(hideFinished, 1);
    EXPECT_EQ(popup.GetAnchoredPosition(), Vector2(-100, 0));
}

TEST_F(EntryAnimationTest, HideInstantRightAfterShowKeepsThePanelUntouchable) {
    animation->HideInstant();
    animation->Show();
    animation->HideInstant();
    // Runs well past 0.15 s, when the cancelled show would have switched touches back on.
    Run(1);
    EXPECT_FALSE(Touchable());
}

TEST_F(EntryAnimationTest, AsymmetricDurationsTimeShowAndHideApart) {
    animation->useAssymetricDurations = true;
    animation->showDuration = 0.3f;
    animation->hideDuration = 0.8f;
    animation->HideInstant();
    animation->Show();
    // 0.32 s is 19 frames: 18 for the 0.3 s show and one to start it.
    Run(0.32);
    EXPECT_EQ(popup.GetAnchoredPosition(), Vector2(0, 0));
    int hidden = 0;
    animation->Hide([&] { ++hidden; });
    // 42 frames fall short of the 48 that 0.8 s needs; the 9 frames run afterwards carry it past
    // the end.
    Run(0.7);
    EXPECT_EQ(hidden, 0);
    EXPECT_GT(popup.GetAnchoredPosition().x, -100);
    Run(0.15);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(popup.GetAnchoredPosition(), Vector2(-100, 0));
}

TEST_F(EntryAnimationTest, PerAxisScalingKeepsAnAxisThatTakesNoPart) {
    animation->hiddenScaleMultiplier = 0.8f;
    animation->perAxisScaling = {1, 0, 1};
    // An axis set to 1 takes the full 0.8 multiplier, while the 0 on y leaves that axis at its
    // normal scale.
    animation->HideInstant();
    const Vector3 scale = popup.GetLocalScale();
    EXPECT_FLOAT_EQ(scale.x, 0.8f);
    EXPECT_FLOAT_EQ(scale.y, 1.0f);
    EXPECT_FLOAT_EQ(scale.z, 0.8f);
}

TEST_F(EntryAnimationTest, RunsAtNormalSpeedWhileTheTimeScaleIsZero) {
    Engine::Time::SetTimeScale(0);
    animation->HideInstant();
    int finished = 0;
    animation->Show([&] { ++finished; });
    Run(0.55);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(Touchable());
    EXPECT_EQ(popup.GetAnchoredPosition(), Vector2(0, 0));
    // The time scale is global, so it has to be put back or later tests would run with a frozen
    // game clock.
    Engine::Time::SetTimeScale(1);
}

// A copy carries the capture made on the original, so a clone taken mid-animation still shows at the
// original's resting place.
TEST_F(EntryAnimationTest, ACloneKeepsTheCapturedShownPosition) {
    animation->HideInstant(); // the original now sits at its hidden place
    auto& copy = GetScene().Instantiate(*animation);
    EXPECT_TRUE(copy.initialized);
    EXPECT_EQ(copy.targetShownPosition, Vector2(0, 0));
    // The clone must animate its own rectangle; sharing the target would move the original
    // instead.
    EXPECT_NE(copy.target.Get(), animation->target.Get());
    copy.Show();
    Run(0.6);
    EXPECT_EQ(copy.target->GetAnchoredPosition(), Vector2(0, 0));
}

TEST_F(EntryAnimationTest, DestroyingThePanelCancelsItsPendingShowCalls) {
    int finished = 0;
    animation->Show([&] { ++finished; });
    popup.GetSceneObject().Destroy();
    // Long enough for the show to have finished had the object lived, so a zero count means the
    // callback was cancelled.
    Run(1);
    EXPECT_EQ(finished, 0);
}

} // namespace
