/*
 * Checks that a tracker lists only running tweens, drops them when they end and can kill them
 * together, and that an ease choice shapes a tween's value. Tests create tweens, hand them to the
 * tracker and advance a driver whose step is 0.125 s, so the expected times and values can be
 * worked out by counting frames.
 */
#include "utility/TweenTracker.hpp"

#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"
#include "utility/EaseExExtensions.hpp"

#include <gtest/gtest.h>

using Engine::Tween;
namespace Tweens = Engine::Tweens;

namespace {
class TweenTrackerTest : public ::testing::Test {
protected:
    TweenTrackerTest() : driver({}, 0.125) {}

    Engine::HeadlessDriver driver;
    // Declared after the driver and therefore destroyed before it, while the tween system still
    // exists.
    TweenTracker tracker;
};
} // namespace

TEST_F(TweenTrackerTest, FinishedCallIsIgnoredAndFiredCallLeavesTheList) {
    Tween done = Tweens::DelayedCall(0.0f, [] {});
    // One frame is enough to finish the zero-delay call, so the tracker is handed a tween that is
    // already over.
    driver.RunFrame();
    tracker.Register(done);
    EXPECT_TRUE(tracker.ActiveTweens().empty());
    tracker.Register(Tween());
    EXPECT_TRUE(tracker.ActiveTweens().empty());

    int fired = 0;
    Tween call = Tweens::DelayedCall(0.25f, [&fired] { ++fired; });
    Tween other = Tweens::DelayedCall(1.0f, [] {});
    tracker.Register(call, other);
    EXPECT_EQ(tracker.ActiveTweens().size(), 2u);
    // Two steps of 0.125 s reach 0.25 s: the first call fires and leaves the list, while the 1 s
    // call stays.
    driver.RunFrames(2);
    EXPECT_EQ(fired, 1);
    ASSERT_EQ(tracker.ActiveTweens().size(), 1u);
    EXPECT_EQ(tracker.ActiveTweens()[0], other);
}

TEST_F(TweenTrackerTest, KillTrackedTweensWithAndWithoutCompletion) {
    tracker.KillTrackedTweens();
    EXPECT_TRUE(tracker.ActiveTweens().empty());

    int completions = 0;
    int kills = 0;
    // Completion and kill are counted separately, which lets the test tell a plain kill from a
    // completed one.
    auto make = [&] {
        return Tweens::DelayedCall(1.0f, [&completions] { ++completions; }).OnKill([&kills] { ++kills; });
    };
    tracker.Register(make(), make());
    tracker.KillTrackedTweens();
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 2);
    EXPECT_TRUE(tracker.ActiveTweens().empty());

    tracker.Register(make(), make());
    tracker.KillTrackedTweens(true);
    EXPECT_EQ(completions, 2);
    // The counters are not reset, so this is two kills from the first round plus two from this
    // one.
    EXPECT_EQ(kills, 4);
    EXPECT_TRUE(tracker.ActiveTweens().empty());
}

TEST_F(TweenTrackerTest, TweensMayOutliveTheirTracker) {
    Tween call = Tweens::DelayedCall(0.25f, [] {});
    {
        TweenTracker shortLived;
        // The tween is still pending when the block ends and its tracker is destroyed.
        shortLived.Register(call);
        // A copy starts empty.
        TweenTracker copy(shortLived);
        EXPECT_TRUE(copy.ActiveTweens().empty());
    }
    driver.RunFrames(3); // the removal handler finds its tracker gone and does nothing
    EXPECT_FALSE(call.IsActive());
}

TEST_F(TweenTrackerTest, EaseChoiceAppliesNamedEaseOrCurve) {
    float value = 0.0f;
    auto make = [&value] {
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
    };
    using Quelt::Utility::EaseEx;
    using Quelt::Utility::EaseExExtensions;
    EXPECT_FALSE(EaseEx().CustomEase());
    EXPECT_EQ(EaseEx().Ease(), Engine::Ease::Unset);

    EaseExExtensions::SetEase(make(), EaseEx(Engine::Ease::Linear));
    driver.RunFrames(4);
    // Four steps are 0.5 s of a 1 s tween, so the linear value is 0.5.
    EXPECT_FLOAT_EQ(value, 0.5f);

    // The previous tween is only half done and would go on writing to the same variable.
    driver.GetRuntime().GetTweens().DropAll();
    value = 0.0f;
    EaseExExtensions::SetEase(make(), EaseEx([](float t) { return t * t; }));
    driver.RunFrames(4);
    // The curve gives 0.5 * 0.5 = 0.25 at the halfway point.
    EXPECT_FLOAT_EQ(value, 0.25f);

    driver.GetRuntime().GetTweens().DropAll();
    value = 0.0f;
    // No ease chosen: the default ease (out-quad).
    EaseExExtensions::SetEase(make(), EaseEx());
    driver.RunFrames(4);
    // Out-quad at halfway is 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(value, 0.75f);
}
