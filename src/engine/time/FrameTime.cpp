/*
 * Turns wall-clock readings into the per-frame clocks. Reset fixes the starting reading, then
 * BeginFrame runs once per frame and derives a capped step for unscaled time and a scaled one for
 * game time. The setters filter their input, so BeginFrame uses the settings unchecked.
 */
#include "engine/time/FrameTime.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Weight of the newest frame in the smoothed duration.
constexpr double SmoothingWeight = 0.2;
} // namespace

void FrameTime::Reset(double realNow) {
    // The assignment below clears every member, so the settings and the installed audio clock are
    // carried across it by hand.
    const float scale = timeScale;
    const double maximum = maximumDelta;
    const int rate = targetFrameRate;
    auto audio = std::move(audioClock);
    *this = FrameTime();
    timeScale = scale;
    maximumDelta = maximum;
    targetFrameRate = rate;
    audioClock = std::move(audio);
    lastReal = realNow;
    realTime = 0.0;
}

void FrameTime::BeginFrame(double realNow) {
    double step = realNow - lastReal;
    if (!std::isfinite(step) || step < 0.0) {
        step = 0.0;
    }
    lastReal = realNow;
    realDelta = step;
    realTime += step;
    // With the default cap, a 2 s stall adds 1/3 s here but the full 2 s to realTime.
    unscaledDelta = std::min(step, maximumDelta);
    unscaledTime += unscaledDelta;
    delta = unscaledDelta * static_cast<double>(timeScale);
    gameTime += delta;
    smoothDelta = frameCount == 0 ? delta : smoothDelta + (delta - smoothDelta) * SmoothingWeight;
    ++frameCount;
}

void FrameTime::SetTimeScale(float scale) {
    timeScale = std::isfinite(scale) && scale > 0.0f ? scale : 0.0f;
}

void FrameTime::SetMaximumDelta(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) {
        maximumDelta = seconds;
    }
}

void FrameTime::SetTargetFrameRate(int framesPerSecond) {
    targetFrameRate = framesPerSecond >= 1 ? framesPerSecond : UnlimitedFrameRate;
}

double FrameTime::TargetFrameInterval() const {
    return targetFrameRate >= 1 ? 1.0 / static_cast<double>(targetFrameRate) : 0.0;
}

} // namespace Engine
