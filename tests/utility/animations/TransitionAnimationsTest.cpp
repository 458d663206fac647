#include "engine/time/Time.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "engine/ui/InterfaceFixture.hpp"
#include "utility/animations/CallbackTargetStateAnimation.hpp"
#include "utility/animations/CanvasInteractabilityTargetStateAnimation.hpp"
#include "utility/animations/CombinedTargetStateAnimation.hpp"
#include "utility/animations/FadeTransitionAnimation.hpp"
#include "utility/animations/RectDeltaSizeAnimation.hpp"
#include "utility/animations/ScaleTargetStateAnimation.hpp"
#include "utility/animations/ScaleTransitionAnimation.hpp"
#include "utility/animations/SlideTransitionAnimation.hpp"
#include "utility/animations/TargetStateAnimationsContext.hpp"

#include <memory>
#include <string>
#include <vector>

namespace {

using Engine::CanvasGroup;
using Engine::Ease;
using Engine::Vector2;
using Engine::Vector3;
using namespace Quelt::UI::Animations;

class TransitionAnimationsTest : public UiTest::InterfaceFixture {
protected:
    TransitionAnimationsTest()
        : panel(AddRect("Panel", nullptr, {0.5f, 0.5f}, {0, 0}, {200, 200})),
          group(panel.GetSceneObject().AddComponent<CanvasGroup>()) {
        Frame();
    }

    Engine::InterfaceRect& panel;
    CanvasGroup& group;
};

TEST_F(TransitionAnimationsTest, FadeRevertContinuesFromTheCurrentAlphaAndTakesTouchesAtOnce) {
    group.SetAlpha(0);
    FadeTransitionAnimation fade(&group, 0.0f, 1.0f, 1.0f, 1.0f, Ease::Linear);
    fade.ShowInstant();
    EXPECT_TRUE(group.IsInteractable());
    // Returns alpha to 0 and closes touches, so the show below starts from a known state.
    fade.RevertInstant();
    EXPECT_FALSE(group.GetBlocksRaycasts());
    fade.Show();
    Frames(31); // the tween starts on the first update, then runs 0.5 s
    const float midway = group.GetAlpha();
    EXPECT_NEAR(midway, 0.5f, 0.03f);
    // Set by hand so that the checks after the revert prove it clears both flags itself, whatever
    // the unfinished show had done.
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    fade.Revert();
    EXPECT_FALSE(group.IsInteractable());
    EXPECT_FALSE(group.GetBlocksRaycasts());
    Frame();
    Frame();
    EXPECT_LT(group.GetAlpha(), midway); // on its way down from where it was, no jump
    // Two frames of a linear 1 s fade cost at most about 2 / 60 = 0.033, well inside the 0.1
    // margin.
    EXPECT_GT(group.GetAlpha(), midway - 0.1f);
    Frames(60);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 0.0f);
}

TEST_F(TransitionAnimationsTest, InterfaceTransitionsRunWhileTheTimeScaleIsZero) {
    Engine::Time::SetTimeScale(0);
    group.SetAlpha(0);
    FadeTransitionAnimation fade(&group, 0.0f, 1.0f, 0.5f, 0.5f, Ease::OutCubic);
    ScaleTransitionAnimation scale(&panel, {0.5f, 0.5f, 0.5f}, {1, 1, 1}, 0.5f, 0.5f, Ease::OutCubic);
    // The panel starts at scale 1, which is also the shown scale; without this step the final
    // check would pass with no animation at all.
    scale.RevertInstant();
    fade.Show();
    scale.Show();
    // 40 frames are about 0.67 s, more than the 0.5 s both animations need.
    Frames(40);
    EXPECT_FLOAT_EQ(group.GetAlpha(), 1.0f);
    EXPECT_EQ(panel.GetLocalScale(), Vector3(1, 1, 1));
    Engine::Time::SetTimeScale(1);
}

TEST_F(TransitionAnimationsTest, TheScaleTargetStateFollowsTheGameClock) {
    ScaleTargetStateAnimation grow(&panel.GetSceneObject(), {2, 2, 2}, 0.5f, Ease::Linear);
    Engine::Time::SetTimeScale(0);
    grow.Play();
    // The same 40 frames would finish the animation on a running clock, so an unchanged scale
    // shows that it waits for game time.
    Frames(40);
    EXPECT_EQ(panel.GetLocalScale(), Vector3(1, 1, 1));
    Engine::Time::SetTimeScale(1);
    Frames(40);
    EXPECT_EQ(panel.GetLocalScale(), Vector3(2, 2, 2));
}

TEST_F(TransitionAnimationsTest, SlideShowInstantDuringTheHideStopsItAtTheTarget) {
    SlideTransitionAnimation slide(&panel, {-100, 0}, {0, 0}, 0.5f, 0.5f, Ease::OutCubic);
    slide.Revert();
    Frames(10);
    EXPECT_LT(panel.GetAnchoredPosition().x, 0);
    slide.ShowInstant();
    EXPECT_EQ(panel.GetAnchoredPosition(), Vector2(0, 0));
    // Gives a hide tween that was left running time to pull the panel away again.
    Frames(40);
    EXPECT_EQ(panel.GetAnchoredPosition(), Vector2(0, 0));
}

TEST_F(TransitionAnimationsTest, SizeDeltaGrowsByTheTargetAndBack) {
    RectDeltaSizeAnimation size(&panel, {40, 0}, 0.25f, Ease::Linear);
    size.Show();
    Frames(20);
    // The target is an amount added to the starting size: 200 + 40 = 240 wide, with the height
    // unchanged.
    EXPECT_EQ(panel.GetSizeDelta(), Vector2(240, 200));
    size.RevertInstant();
    EXPECT_EQ(panel.GetSizeDelta(), Vector2(200, 200));
    size.ShowInstant();
    // The growth is measured from the original size, so showing again gives 240 and does not add
    // up to 280.
    EXPECT_EQ(panel.GetSizeDelta(), Vector2(240, 200));
}

TEST_F(TransitionAnimationsTest, CallbackRunsAtOnceForZeroDelayAfterRealSecondsOtherwiseAndNeverOnceStopped) {
    int calls = 0;
    CallbackTargetStateAnimation now([&] { ++calls; }, 0.0f);
    now.Play();
    // No frame has run, so a zero delay means the callback is called inside `Play`.
    EXPECT_EQ(calls, 1);

    CallbackTargetStateAnimation later([&] { ++calls; }, 0.5f);
    Engine::Time::SetTimeScale(0); // real time: unaffected
    later.Play();
    // 20 frames are about 0.33 s, short of the 0.5 s delay; the next 20 pass it.
    Frames(20);
    EXPECT_EQ(calls, 1);
    Frames(20);
    EXPECT_EQ(calls, 2);
    Engine::Time::SetTimeScale(1);

    // The same object can be played again after it has fired. This time it is stopped after 10
    // frames, about 0.17 s, and the count must stay at 2.
    later.Play();
    Frames(10);
    later.Stop();
    Frames(60);
    EXPECT_EQ(calls, 2);
}

TEST_F(TransitionAnimationsTest, InteractabilitySwitchesBothFlagsAfterItsDelay) {
    CanvasInteractabilityTargetStateAnimation off(&group, false, 0.0f);
    off.Play();
    EXPECT_FALSE(group.IsInteractable());
    EXPECT_FALSE(group.GetBlocksRaycasts());
    CanvasInteractabilityTargetStateAnimation on(&group, true, 0.25f);
    on.Play();
    // With a delay, `Play` changes nothing at first; the 20 frames that follow pass the 0.25 s
    // mark.
    EXPECT_FALSE(group.IsInteractable());
    Frames(20);
    EXPECT_TRUE(group.IsInteractable());
    EXPECT_TRUE(group.GetBlocksRaycasts());
}

// Records which animation is told what.
class Probe : public ITargetStateAnimation {
public:
    // The journal is borrowed, not owned, so it has to outlive the probe; the tests declare it
    // first.
    Probe(std::string name, std::vector<std::string>* journal) : name(std::move(name)), journal(journal) {}
    void Play() override { journal->push_back(name + " play"); }
    void ShowEndState() override { journal->push_back(name + " end"); }
    void Stop() override { journal->push_back(name + " stop"); }

private:
    std::string name;
    std::vector<std::string>* journal;
};

TEST(TargetStateAnimationsContext, GoingToAnotherStateStopsTheFirstBeforeTheSecondStarts) {
    std::vector<std::string> journal;
    TargetStateAnimationsContext context;
    context.Stop(); // nothing current: harmless
    auto first = std::make_shared<Probe>("first", &journal);
    auto second = std::make_shared<Probe>("second", &journal);
    context.GoToState(first);
    context.GoToState(second);
    // The instant route also stops the current state first, but then asks the new one for its end
    // state instead of playing it.
    context.GoToStateInstant(first);
    context.Stop();
    EXPECT_EQ(journal, (std::vector<std::string>{"first play", "first stop", "second play", "second stop", "first end",
                                                 "first stop"}));
    // Stopping does not clear the current animation, so the context still refers to `first`
    // afterwards.
    EXPECT_EQ(context.GetCurrentAnimation(), first);
}

TEST(CombinedTargetStateAnimation, ForwardsInListOrder) {
    std::vector<std::string> journal;
    CombinedTargetStateAnimation both({std::make_shared<Probe>("a", &journal), std::make_shared<Probe>("b", &journal)});
    both.Play();
    both.ShowEndState();
    both.Stop();
    // Each order reaches "a" before "b", including the stop, which does not run in reverse.
    EXPECT_EQ(journal, (std::vector<std::string>{"a play", "b play", "a end", "b end", "a stop", "b stop"}));
}

} // namespace
