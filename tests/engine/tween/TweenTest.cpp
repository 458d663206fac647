/*
 * Runs single tweens on a headless driver and compares the animated values with those worked out
 * by hand from the frame count. Most cases animate the fixture's Dial component, whose tweens are
 * bound to it as their target; others use scene objects or local variables. A tween is created,
 * frames are run, and the value, the handle state and the recorded callbacks are then checked.
 * Further cases cover clocks, delays, loops, easing, destroyed targets and a setter that throws.
 */
#include "engine/log/LogCapture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/tween/TweenManager.hpp"
#include "engine/tween/Tweens.hpp"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using Engine::Ease;
using Engine::HeadlessDriver;
using Engine::Scene;
using Engine::SceneObject;
using Engine::Tween;
using Engine::TweenClock;
using Engine::Vector3;
namespace Tweens = Engine::Tweens;

namespace {

// A float property with a getter and setter, counting writes.
class Dial : public Engine::Component {
public:
    float value = 0.0f;
    int writes = 0;

    // Setting the target is what lets Tweens::Kill(dial()) find this tween and lets it end when
    // the component is destroyed, so the captured pointer is not used afterwards. Linear easing
    // makes each frame add an equal share of the distance.
    Tween To(float end, float duration) {
        return Tweens::To<float>([this] { return value; },
                                 [this](float v) {
                                     value = v;
                                     ++writes;
                                 },
                                 end, duration)
            .SetTarget(*this)
            .SetEase(Ease::Linear);
    }
};

// Builds a scene with one Dial and runs one frame before the test body, so tweens are made with
// the runtime already going.
class TweenTest : public ::testing::Test {
protected:
    // Frames of 1/8 s keep the clock sums exact. A tween made between two frames counts the
    // time from its making, so its first update plays one frame.
    TweenTest() : driver([](Scene& scene) { scene.CreateObject("Dial").AddComponent<Dial>(); }, 0.125) {
        driver.RunFrame();
    }
    // Looks the component up by name on each call, so it must not be used once a test has
    // destroyed the object.
    Dial& dial() { return driver.GetComponent<Dial>("Dial"); }

    HeadlessDriver driver;
    std::vector<std::string> events;
};

} // namespace

TEST_F(TweenTest, MovesFromTheValueAtStartToTheEnd) {
    dial().value = 2.0f;
    Tween tween = dial().To(4.0f, 1.0f);
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(tween.Duration(), 1.0f);
    driver.RunFrame();
    // One frame is 1/8 of the duration: 2 + (4 - 2) * 0.125 = 2.25.
    EXPECT_FLOAT_EQ(dial().value, 2.25f);
    driver.RunFrames(3);
    EXPECT_FLOAT_EQ(dial().value, 3.0f);
    EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
    // Eight frames make exactly 1.0 s, so the end value is compared exactly and the handle goes
    // inactive in that same frame.
    driver.RunFrames(4);
    EXPECT_EQ(dial().value, 4.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompletingRunsCompletionThenKillAndPlainKillOnlyKill) {
    Tween completed = dial().To(10.0f, 1.0f);
    completed.OnComplete([this] { events.push_back("complete-1"); });
    completed.OnKill([this] { events.push_back("kill"); });
    // A second handler never replaces the first.
    completed.OnComplete([this] { events.push_back("complete-2"); });
    driver.RunFrames(2);
    // Completing jumps to the end value and runs the handlers inside this call, with no further
    // frame needed.
    completed.Kill(true);
    EXPECT_EQ(dial().value, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"complete-1", "complete-2", "kill"}));
    EXPECT_FALSE(completed.IsActive());
    completed.Kill(true); // harmless
    EXPECT_EQ(events.size(), 3u);

    events.clear();
    // This one starts from the 10 left by the completed tween.
    Tween killed = dial().To(0.0f, 1.0f);
    killed.OnComplete([this] { events.push_back("complete"); });
    killed.OnKill([this] { events.push_back("kill"); });
    driver.RunFrames(5);
    const float where = dial().value;
    killed.Kill();
    // Extra frames show that a killed tween writes nothing more and that its completion handler
    // stays silent.
    driver.RunFrames(10);
    EXPECT_EQ(dial().value, where);
    EXPECT_EQ(events, (std::vector<std::string>{"kill"}));
    Tween().Kill(); // a handle to nothing
}

TEST_F(TweenTest, NaturalEndRunsCompletionThenKill) {
    Tween tween = dial().To(1.0f, 0.25f);
    // The kill handler is registered first, so the expected order comes from the tween's own rule
    // and not from registration.
    tween.OnKill([this] { events.push_back("kill"); });
    tween.OnComplete([this] { events.push_back("complete"); });
    // Two frames are enough for 0.25 s; the third shows that neither handler fires twice.
    driver.RunFrames(3);
    EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, ZeroDurationFiresOnTheNextUpdateNotInsideTheCall) {
    int calls = 0;
    // Even with nothing to wait for, the callback is left to the next update, so the caller can
    // finish its own setup first.
    Tween call = Tweens::DelayedCall(0.0f, [&calls] { ++calls; });
    Tween tween = dial().To(5.0f, 0.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(dial().value, 0.0f);
    EXPECT_TRUE(call.IsActive());
    driver.RunFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dial().value, 5.0f);
    EXPECT_FALSE(call.IsActive());
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, DelayedCallWaitsItsDelayOnItsClock) {
    int calls = 0;
    // The two calls add 1 and 10 to one counter, so its value tells which of them has fired.
    Tweens::DelayedCall(0.5f, [&calls] { ++calls; }).SetRealTime();
    Tweens::DelayedCall(0.5f, [&calls] { calls += 10; });
    driver.GetRuntime().GetTime().SetTimeScale(0.0f);
    // Three frames are 0.375 s of real time, short of the 0.5 s delay; the fourth reaches it.
    driver.RunFrames(3);
    EXPECT_EQ(calls, 0);
    driver.RunFrame();
    EXPECT_EQ(calls, 1);
    driver.RunFrames(20);
    EXPECT_EQ(calls, 1);
    driver.GetRuntime().GetTime().SetTimeScale(1.0f);
    // The frames at scale zero added nothing to the game clock, so the second call still needs its
    // full four frames.
    driver.RunFrames(4);
    EXPECT_EQ(calls, 11);
}

TEST_F(TweenTest, ReversingMidFlightStartsFromTheCurrentValue) {
    dial().To(1.0f, 1.0f);
    driver.RunFrames(4); // at 0.5
    // Without the complete flag the value stays where it is instead of jumping to the end.
    Tweens::Kill(dial());
    const float reached = dial().value;
    EXPECT_FLOAT_EQ(reached, 0.5f);
    Tween back = dial().To(0.0f, 1.0f);
    driver.RunFrame();
    // The way back covers 0.5 in 1 s, which is 0.5 * 0.125 = 0.0625 per frame.
    EXPECT_FLOAT_EQ(dial().value, reached - 0.0625f);
    driver.RunFrames(3);
    EXPECT_FLOAT_EQ(dial().value, 0.25f);
}

TEST_F(TweenTest, ExplicitStartValueIsUsed) {
    dial().value = 7.0f;
    Dial* d = &dial();
    // Halfway from the given 0 to 1 is 0.5; starting from the current 7 would have given 4. No
    // target is set, so nothing ties this tween to the component's life.
    Tweens::FromTo<float>([d] { return d->value; }, [d](float v) { d->value = v; }, 0.0f, 1.0f, 1.0f)
        .SetEase(Ease::Linear);
    driver.RunFrames(4);
    EXPECT_FLOAT_EQ(dial().value, 0.5f);
}

TEST_F(TweenTest, KeepsRunningOnAnInactiveObject) {
    dial().To(1.0f, 0.5f);
    // Updates come from the runtime's tween list and not from the object, so switching the object
    // off does not pause the tween.
    dial().GetSceneObject().SetActive(false);
    driver.RunFrames(5);
    EXPECT_EQ(dial().value, 1.0f);
}

TEST_F(TweenTest, TweenOnDestroyedTargetDiesWithoutTouchingIt) {
    int kills = 0;
    Tween tween = dial().To(1.0f, 1.0f);
    tween.OnKill([&kills] { ++kills; });
    driver.RunFrames(2);
    // The kill handler must still run once when the target goes away, and the tween must leave the
    // active list. It captures a local counter and not the component, so it can run after the
    // component is gone.
    dial().GetSceneObject().Destroy();
    driver.RunFrame(); // last update before the end-of-frame destruction
    driver.RunFrames(3);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(driver.GetRuntime().GetTweens().GetActiveCount(), 0u);
}

TEST_F(TweenTest, KillByTargetStopsOnlyThatTargetsTweens) {
    SceneObject& other = driver.GetScene().CreateObject("Other");
    Tween mine = dial().To(1.0f, 1.0f);
    Tween theirs = Tweens::LocalScale(other, 2.0f, 1.0f);
    // The return value is the number of tweens stopped.
    EXPECT_EQ(Tweens::Kill(dial()), 1);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_TRUE(theirs.IsActive());
    // Passing true completes them first, so the scale reaches its end value without a frame being
    // run.
    EXPECT_EQ(Tweens::Kill(other, true), 1);
    EXPECT_EQ(other.GetLocalScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, GameClockStopsAtScaleZeroAndRealClockDoesNot) {
    SceneObject& a = driver.GetScene().CreateObject("A");
    SceneObject& b = driver.GetScene().CreateObject("B");
    Tweens::LocalScale(a, 0.0f, 0.5f);
    // Only the clock differs between the two tweens, so b reaching zero while a stays at one shows
    // that each tween follows its own clock.
    Tweens::LocalScale(b, 0.0f, 0.5f).SetClock(TweenClock::Real);
    driver.GetRuntime().GetTime().SetTimeScale(0.0f);
    driver.RunFrames(5);
    EXPECT_EQ(a.GetLocalScale(), Vector3::One());
    EXPECT_EQ(b.GetLocalScale(), Vector3::Zero());
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValue) {
    Tween tween = dial().To(1.0f, 0.5f).SetDelay(0.5f);
    driver.RunFrames(2);
    dial().value = 0.5f; // changed during the delay: the tween starts from here
    // The delay takes four frames in all. At its end the tween has just begun, so the value is
    // untouched and Elapsed, which leaves the delay out, is 0.
    driver.RunFrames(2);
    EXPECT_EQ(dial().value, 0.5f);
    EXPECT_EQ(tween.Elapsed(), 0.0f);
    // Two of the four playing frames: halfway from 0.5 to 1 is 0.75.
    driver.RunFrames(2);
    EXPECT_FLOAT_EQ(dial().value, 0.75f);
}

TEST_F(TweenTest, InfiniteYoyoGoesBackAndForth) {
    Tween tween = dial().To(1.0f, 0.5f).SetLoops(-1, Engine::LoopType::Yoyo);
    std::vector<float> seen;
    // One loop lasts four frames, so the value moves by 0.25 per frame and twelve frames cover up,
    // down and up again. Quarters are exact in a float, which allows the direct comparison.
    for (int i = 0; i < 12; ++i) {
        driver.RunFrame();
        seen.push_back(dial().value);
    }
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_TRUE(tween.IsActive());
    driver.RunFrame();
    // Completing an endless tween ends its current loop (here one played backwards).
    tween.Kill(true);
    EXPECT_EQ(dial().value, 0.0f);
}

TEST_F(TweenTest, RestartLoopsPlayAFixedNumberOfTimes) {
    int completions = 0;
    // The count is the total number of plays, not the repeats after the first. Frame 1 is halfway
    // through play one, frame 3 halfway through play two, and frame 4 ends both the play and the
    // tween, so completion runs once.
    dial().To(1.0f, 0.25f).SetLoops(2).OnComplete([&completions] { ++completions; });
    driver.RunFrame();
    EXPECT_FLOAT_EQ(dial().value, 0.5f);
    driver.RunFrames(2);
    EXPECT_FLOAT_EQ(dial().value, 0.5f);
    EXPECT_EQ(completions, 0);
    driver.RunFrame();
    EXPECT_EQ(dial().value, 1.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PunchScaleShakesAndSettlesOnTheStartScale) {
    SceneObject& button = driver.GetScene().CreateObject("Button");
    // Smaller frames sample the swing about 30 times in 0.3 s; at 1/8 s per frame the peaks could
    // be missed.
    driver.SetFrameSeconds(0.01);
    Tween punch = Tweens::PunchScale(button, {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1.0f);
    float largest = 1.0f;
    float smallest = 1.0f;
    // The loop has no frame limit, so it depends on the punch ending by itself.
    while (punch.IsActive()) {
        driver.RunFrame();
        largest = std::max(largest, button.GetLocalScale().x);
        smallest = std::min(smallest, button.GetLocalScale().x);
    }
    // The peak may not exceed the start scale plus the punch, 1 + 0.2, and the swing must also
    // pass below the start scale.
    EXPECT_GT(largest, 1.1f);
    EXPECT_LE(largest, 1.2f);
    EXPECT_LT(smallest, 0.95f);
    EXPECT_EQ(button.GetLocalScale(), Vector3::One());
}

TEST_F(TweenTest, ScaleHelpersMoveOneAxisOrAll) {
    SceneObject& item = driver.GetScene().CreateObject("Item");
    // Three tweens share one object without replacing each other. The Y helper must leave X and Z
    // at 1.
    Tweens::LocalScaleY(item, 0.0f, 0.25f);
    Tweens::LocalPosition(item, {4, 0, 0}, 0.25f);
    Tweens::LocalRotation(item, 90.0f, 0.25f);
    driver.RunFrames(3);
    EXPECT_EQ(item.GetLocalScale(), Vector3(1, 0, 1));
    EXPECT_EQ(item.GetLocalPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(item.GetLocalRotation(), 90.0f);
}

TEST_F(TweenTest, VectorAndColourPropertiesInterpolate) {
    Engine::Color colour = Engine::Color::Black();
    Engine::Vector2 point;
    // The accessors hold references to locals, so the tweens have to finish before the test
    // returns; the four frames below see to that.
    Tweens::To<Engine::Color>([&colour] { return colour; }, [&colour](Engine::Color c) { colour = c; },
                              Engine::Color::White(), 0.5f)
        .SetEase(Ease::Linear);
    Tweens::To<Engine::Vector2>([&point] { return point; }, [&point](Engine::Vector2 p) { point = p; }, {2, 4}, 0.5f)
        .SetEase(Ease::Linear);
    driver.RunFrames(2);
    EXPECT_FLOAT_EQ(colour.r, 0.5f);
    EXPECT_FLOAT_EQ(colour.a, 1.0f);
    EXPECT_EQ(point, Engine::Vector2(1, 2));
    driver.RunFrames(2);
    EXPECT_EQ(colour, Engine::Color::White());
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    // Replaces the linear ease set by Dial::To. At half time OutQuad gives 1 - 0.5^2 = 0.75, where
    // linear would give 0.5.
    dial().To(1.0f, 1.0f).SetEase(Ease::Unset);
    driver.RunFrames(4);
    EXPECT_FLOAT_EQ(dial().value, 0.75f);
}

TEST_F(TweenTest, CustomCurveReplacesTheEase) {
    // The curve receives progress from 0 to 1; at half time 0.5 * 0.5 = 0.25.
    dial().To(1.0f, 1.0f).SetEase([](float t) { return t * t; });
    driver.RunFrames(4);
    EXPECT_FLOAT_EQ(dial().value, 0.25f);
}

// Uses no fixture, so no driver has set up a runtime. The call must still return a usable,
// inactive handle instead of throwing.
TEST(TweenWithoutRuntime, IsLoggedAndIdle) {
    Engine::LogCapture log;
    float value = 0.0f;
    Tween tween = Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, 1.0f, 1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no runtime"));
}

TEST_F(TweenTest, FailingSetterEndsOnlyThatTween) {
    Engine::LogCapture log;
    // The getter works and the setter throws on its first write. The exception has to be caught
    // per tween, or it would cut short the update that also drives the healthy one.
    Tween broken =
        Tweens::To<float>([] { return 0.0f; }, [](float) { throw std::runtime_error("setter fault"); }, 1.0f, 1.0f);
    Tween fine = dial().To(1.0f, 0.25f);
    driver.RunFrames(3);
    EXPECT_FALSE(broken.IsActive());
    EXPECT_EQ(dial().value, 1.0f);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Exception, "setter fault"));
}
