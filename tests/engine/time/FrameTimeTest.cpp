/*
 * Checks how one frame clock feeds several notions of time. BeginFrame receives the current
 * reading, and from the step since the last one it advances real time in full, unscaled time up to
 * a cap, and game time by the capped step times the scale. Reset sets the starting point and comes
 * before the first frame. The last test reads the same values through the static Time functions,
 * which depend on a current Runtime.
 */
#include "engine/time/FrameTime.hpp"

#include "engine/scene/Runtime.hpp"
#include "engine/time/ManualClock.hpp"
#include "engine/time/Time.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using Engine::FrameTime;

namespace {
// Runs frames of the given length on a frame clock started at 0.
void RunFrames(FrameTime& time, double& now, int frames, double step) {
    // The caller's reading is updated by reference, so consecutive calls continue on the same
    // timeline.
    for (int i = 0; i < frames; ++i) {
        now += step;
        time.BeginFrame(now);
    }
}
} // namespace

TEST(FrameTimeTest, GameTimeFollowsTheScaleWhileUnscaledAndRealTimeDoNot) {
    FrameTime time;
    double now = 0.0;
    time.Reset(now);
    RunFrames(time, now, 4, 0.25);
    EXPECT_DOUBLE_EQ(time.GameTimeAsDouble(), 1.0);
    // A scale of 0 pauses the game: four more frames add a second to unscaled and real time but
    // nothing to game time.
    time.SetTimeScale(0.0f);
    RunFrames(time, now, 4, 0.25);
    EXPECT_DOUBLE_EQ(time.GameTimeAsDouble(), 1.0);
    EXPECT_EQ(time.DeltaTime(), 0.0f);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), 2.0);
    EXPECT_DOUBLE_EQ(time.RealTime(), 2.0);
    time.SetTimeScale(2.0f);
    RunFrames(time, now, 2, 0.25);
    // Two frames of 0.25 at double speed add 1.0 to the 1.0 reached before the pause.
    EXPECT_DOUBLE_EQ(time.GameTimeAsDouble(), 2.0);
    EXPECT_FLOAT_EQ(time.GameTime(), 2.0f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 0.25f);
    // 4 + 4 + 2 frames: the paused ones count as well.
    EXPECT_EQ(time.FrameCount(), 10);
}

TEST(FrameTimeTest, LongStallIsCappedExceptOnTheRealClock) {
    FrameTime time;
    double now = 0.0;
    time.Reset(now);
    RunFrames(time, now, 1, 5.0);
    EXPECT_DOUBLE_EQ(time.RealTime(), 5.0);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), FrameTime::DefaultMaximumDelta);
    EXPECT_DOUBLE_EQ(time.GameTimeAsDouble(), FrameTime::DefaultMaximumDelta);
    // A clock that goes backwards gives an empty frame.
    time.BeginFrame(1.0);
    // The reading of 1.0 lies behind the earlier 5.0, so real time stays where it was.
    EXPECT_EQ(time.RealDeltaTime(), 0.0);
    EXPECT_DOUBLE_EQ(time.RealTime(), 5.0);
}

TEST(FrameTimeTest, SmoothedDurationSettlesOnTheFrameDuration) {
    FrameTime time;
    double now = 0.0;
    time.Reset(now);
    RunFrames(time, now, 1, 0.1);
    // The first frame is taken over as it is; later ones only pull the average towards them, which
    // is why 0.2 leaves it between the two.
    EXPECT_FLOAT_EQ(time.SmoothDeltaTime(), 0.1f);
    RunFrames(time, now, 1, 0.2);
    EXPECT_GT(time.SmoothDeltaTime(), 0.1f);
    EXPECT_LT(time.SmoothDeltaTime(), 0.2f);
    RunFrames(time, now, 60, 0.05);
    EXPECT_NEAR(time.SmoothDeltaTime(), 0.05f, 1e-4f);
}

TEST(FrameTimeTest, BadSettingsAreMadeSafe) {
    FrameTime time;
    for (float scale : {-1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        time.SetTimeScale(scale);
        // Negative, NaN and infinite scales all end up as 0, which stops game time.
        EXPECT_EQ(time.TimeScale(), 0.0f);
    }
    time.SetTargetFrameRate(30);
    EXPECT_EQ(time.TargetFrameRate(), 30);
    EXPECT_DOUBLE_EQ(time.TargetFrameInterval(), 1.0 / 30.0);
    // A rate of 0 is read back as the unlimited constant, and its interval of 0 means no waiting
    // between frames.
    time.SetTargetFrameRate(0);
    EXPECT_EQ(time.TargetFrameRate(), FrameTime::UnlimitedFrameRate);
    EXPECT_EQ(time.TargetFrameInterval(), 0.0);
}

TEST(FrameTimeTest, ManualClockNeverRunsBackwards) {
    Engine::ManualClock clock;
    clock.Advance(1.5);
    clock.Advance(-1.0);
    // Negative and NaN steps are ignored, and so is setting a time before the current one.
    clock.Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(clock.Now(), 1.5);
    clock.Set(1.0);
    EXPECT_EQ(clock.Now(), 1.5);
    clock.Set(3.0);
    EXPECT_EQ(clock.Now(), 3.0);
}

TEST(FrameTimeTest, StaticClocksReadTheCurrentRuntime) {
    // Without a runtime the static functions return zero instead of failing. This needs every
    // earlier runtime in the process to be gone.
    EXPECT_EQ(Engine::Runtime::Current(), nullptr);
    EXPECT_EQ(Engine::Time::GameTime(), 0.0f);
    auto clock = std::make_shared<Engine::ManualClock>();
    {
        // The clock is shared, so the test can move it while the runtime reads it.
        Engine::Runtime runtime(clock);
        EXPECT_EQ(Engine::Runtime::Current(), &runtime);
        Engine::Time::SetTargetFrameRate(30);
        clock->Advance(0.5);
        runtime.RunFrame();
        // Applies from the next frame on: 0.25 at half speed adds 0.125 of game time, while real
        // time reaches 0.5 + 0.25 = 0.75.
        Engine::Time::SetTimeScale(0.5f);
        clock->Advance(0.25);
        runtime.RunFrame();
        // The first step was capped at a third of a second.
        EXPECT_DOUBLE_EQ(Engine::Time::GameTimeAsDouble(), 1.0 / 3.0 + 0.125);
        EXPECT_FLOAT_EQ(Engine::Time::GameTime(), static_cast<float>(1.0 / 3.0 + 0.125));
        EXPECT_FLOAT_EQ(Engine::Time::DeltaTime(), 0.125f);
        EXPECT_FLOAT_EQ(Engine::Time::UnscaledDeltaTime(), 0.25f);
        EXPECT_DOUBLE_EQ(Engine::Time::UnscaledTime(), 1.0 / 3.0 + 0.25);
        EXPECT_DOUBLE_EQ(Engine::Time::RealTime(), 0.75);
        EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);
        EXPECT_EQ(Engine::Time::FrameCount(), 2);
        EXPECT_EQ(Engine::Time::TargetFrameRate(), 30);
        // The audio clock follows real time until a back-end installs its own.
        EXPECT_DOUBLE_EQ(Engine::Time::AudioTime(), 0.75);
        // The replacement takes effect at once, without another frame.
        runtime.GetTime().SetAudioClock([] { return 42.0; });
        EXPECT_DOUBLE_EQ(Engine::Time::AudioTime(), 42.0);
    }
    EXPECT_EQ(Engine::Runtime::Current(), nullptr);
}
