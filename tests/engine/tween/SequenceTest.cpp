/*
 * Plays sequences of tweens, intervals and callbacks on a headless driver and checks values and
 * event order frame by frame. Parts are appended to a timeline, and the driver then advances it in
 * steps of 1/8 s. Local floats serve as the animated properties, and callbacks record their order
 * in the fixture's event list. The cases also cover joined parts, killing, completing early and
 * refusing unsuitable tweens.
 */
#include "engine/log/LogCapture.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/testing/HeadlessDriver.hpp"
#include "engine/tween/Tweens.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using Engine::Ease;
using Engine::HeadlessDriver;
using Engine::Sequence;
using Engine::Tween;
namespace Tweens = Engine::Tweens;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    // An eighth of a second is exact in binary, so frame sums hit part boundaries without
    // rounding: two frames are exactly 0.25 s.
    SequenceTest() : driver({}, 0.125) { driver.RunFrame(); }

    // The tween keeps a pointer to the caller's float, so that float must outlive the tween's last
    // update. Linear easing keeps expected values proportional to time.
    Tween Fill(float& value, float end, float duration) {
        float* target = &value;
        return Tweens::To<float>([target] { return *target; }, [target](float v) { *target = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
    // Unlike Fill, the start is fixed here, whatever the float holds when the tween is reached.
    Tween FillFrom(float& value, float start, float end, float duration) {
        float* target = &value;
        return Tweens::FromTo<float>([target] { return *target; }, [target](float v) { *target = v; }, start, end,
                                     duration)
            .SetEase(Ease::Linear);
    }

    HeadlessDriver driver;
    std::vector<std::string> events;
};

} // namespace

TEST_F(SequenceTest, IntervalTweenCallbackTweenRunInOrder) {
    // The overflowing bar: wait, fill to 1, reset to 0 in a callback, fill from 0 to the target.
    float fill = 0.5f;
    Sequence sequence = Tweens::CreateSequence();
    // The timeline is: wait from 0 to 0.25 s, fill until 0.5 s, callback at 0.5 s, second fill
    // until 1.0 s.
    sequence.AppendInterval(0.25f)
        .Append(Fill(fill, 1.0f, 0.25f))
        .AppendCallback([&fill, this] {
            // The text records the value the callback sees, which shows that the first fill wrote
            // its end value before the callback ran.
            events.push_back("reset at " + std::to_string(fill));
            fill = 0.0f;
        })
        .Append(FillFrom(fill, 0.0f, 0.5f, 0.5f));
    EXPECT_EQ(sequence.Duration(), 1.0f);
    driver.RunFrames(2); // the interval
    EXPECT_EQ(fill, 0.5f);
    driver.RunFrame();
    EXPECT_FLOAT_EQ(fill, 0.75f);
    EXPECT_TRUE(events.empty());
    // This frame lands exactly on 0.5 s: the fill reaches 1, the callback resets it, and the next
    // fill stands at progress zero, leaving 0.
    driver.RunFrame();
    EXPECT_EQ(events, (std::vector<std::string>{"reset at 1.000000"}));
    EXPECT_EQ(fill, 0.0f);
    driver.RunFrames(2);
    EXPECT_FLOAT_EQ(fill, 0.25f);
    driver.RunFrames(2);
    EXPECT_EQ(fill, 0.5f);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, NestedTweenRunsItsOwnCompletionWhenTheTimelinePassesIt) {
    float first = 0.0f;
    float second = 0.0f;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Fill(first, 1.0f, 0.25f).OnComplete([this] { events.push_back("first done"); }))
        .Append(Fill(second, 1.0f, 0.25f));
    sequence.OnComplete([this] { events.push_back("sequence done"); });
    driver.RunFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"first done"}));
    // After 0.25 s the second tween is at its very start, so the first one's completion cannot
    // have waited for it.
    EXPECT_FLOAT_EQ(second, 0.0f);
    driver.RunFrames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"first done", "sequence done"}));
}

TEST_F(SequenceTest, JoinedTweenRunsWithThePreviousOne) {
    float a = 0.0f;
    float b = 0.0f;
    Sequence sequence = Tweens::CreateSequence();
    // Join starts its tween alongside the previous one, so the length is the longer of 0.5 and
    // 0.25 s, not their sum.
    sequence.Append(Fill(a, 1.0f, 0.5f)).Join(Fill(b, 1.0f, 0.25f));
    EXPECT_EQ(sequence.Duration(), 0.5f);
    driver.RunFrames(2);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(b, 1.0f);
}

TEST_F(SequenceTest, NestedTweenReadsItsStartValueWhenReached) {
    float value = 0.0f;
    Sequence sequence = Tweens::CreateSequence();
    sequence.AppendInterval(0.25f).Append(Fill(value, 1.0f, 0.25f));
    driver.RunFrame();
    value = 0.5f; // changed before the tween is reached
    // The clock now stands at 0.375 s, halfway through the fill. From 0.5 to 1 that is 0.75; a
    // start value read at creation would have given 0.5.
    driver.RunFrames(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

TEST_F(SequenceTest, KillingTheSequenceStopsItsParts) {
    float value = 0.0f;
    int calls = 0;
    Sequence sequence = Tweens::CreateSequence();
    sequence.Append(Fill(value, 1.0f, 0.5f)).AppendCallback([&calls] { ++calls; });
    // At 0.375 s the tween is still short of its end and the callback has not been reached.
    driver.RunFrames(3);
    sequence.Kill();
    const float where = value;
    driver.RunFrames(5);
    EXPECT_EQ(value, where);
    EXPECT_EQ(calls, 0);
    // Completing runs everything left, callbacks included.
    float other = 0.0f;
    Sequence completed = Tweens::CreateSequence();
    completed.Append(Fill(other, 1.0f, 0.5f)).AppendCallback([&calls] { ++calls; });
    // No frame has run yet, so the end value and the callback must both come from within this
    // call.
    completed.Kill(true);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(SequenceTest, RefusesTweensThatCannotBeSequenced) {
    Engine::LogCapture log;
    float value = 0.0f;
    Tween running = Fill(value, 1.0f, 1.0f);
    driver.RunFrame();
    Sequence sequence = Tweens::CreateSequence();
    // Two refusals follow: a tween that has already started, and one with endless loops, which has
    // no finite length to place on a timeline. Each logs an error and adds nothing to the
    // duration.
    sequence.Append(running);
    sequence.Append(Fill(value, 1.0f, 1.0f).SetLoops(-1));
    EXPECT_EQ(sequence.Duration(), 0.0f);
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    // The refused tween goes on by itself.
    EXPECT_TRUE(running.IsActive());
}

TEST_F(SequenceTest, ZeroLengthSequenceWithCallbackFiresOnNextUpdate) {
    int calls = 0;
    // The handle is dropped at once, yet the sequence still runs: its life does not depend on the
    // handle.
    Tweens::CreateSequence().AppendCallback([&calls] { ++calls; });
    EXPECT_EQ(calls, 0);
    driver.RunFrame();
    EXPECT_EQ(calls, 1);
}
