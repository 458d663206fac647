#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// The clocks of the running game, sampled once at the start of every frame.
// - game time follows the time scale (float and double readings);
// - unscaled time ignores the time scale; its per-frame step is capped like the game clock's,
//   so a long stall does not make everything jump;
// - real time is the wall-clock time since start, uncapped, and runs while the scale is 0.
class FrameTime {
public:
    static constexpr double DefaultMaximumDelta = 1.0 / 3.0;
    static constexpr int UnlimitedFrameRate = -1;

    // Starts the clocks at the real-time reading.
    void Reset(double realNow);
    void BeginFrame(double realNow);

    double GameTimeAsDouble() const { return gameTime; }
    float GameTime() const { return static_cast<float>(gameTime); }
    float DeltaTime() const { return static_cast<float>(delta); }
    double DeltaTimeAsDouble() const { return delta; }
    double UnscaledTime() const { return unscaledTime; }
    float UnscaledDeltaTime() const { return static_cast<float>(unscaledDelta); }
    double UnscaledDeltaTimeAsDouble() const { return unscaledDelta; }
    // Real time at the start of the frame.
    double RealTime() const { return realTime; }
    double RealDeltaTime() const { return realDelta; }
    // The game-clock frame duration, smoothed over recent frames.
    float SmoothDeltaTime() const { return static_cast<float>(smoothDelta); }
    std::int64_t FrameCount() const { return frameCount; }

    float TimeScale() const { return timeScale; }
    // Negative or non-finite scales become 0.
    void SetTimeScale(float scale);
    double MaximumDelta() const { return maximumDelta; }
    void SetMaximumDelta(double seconds);

    // Frames per second the frame loop aims for; UnlimitedFrameRate (or anything below 1) means
    // as fast as possible.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond);
    // Seconds between frames at the target rate; 0 when unlimited.
    double TargetFrameInterval() const;

    // The audio clock; the audio back-end installs its own, until then it follows real time.
    double AudioTime() const { return audioClock ? audioClock() : realTime; }
    void SetAudioClock(std::function<double()> clock) { audioClock = std::move(clock); }

private:
    double lastReal = 0.0;
    double gameTime = 0.0;
    double delta = 0.0;
    double unscaledTime = 0.0;
    double unscaledDelta = 0.0;
    double realTime = 0.0;
    double realDelta = 0.0;
    double smoothDelta = 0.0;
    double maximumDelta = DefaultMaximumDelta;
    std::int64_t frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = UnlimitedFrameRate;
    std::function<double()> audioClock;
};

} // namespace Engine
