/*
 * Carries one tween from its delay through its loops to its end. Advance spends a step on the
 * delay, starts the tween, shows the new position through Render and, at the full duration, calls
 * Kill. An early end goes through Kill as well, which runs the handlers and then frees the stored
 * functions; Drop frees them without running any.
 */
#include "engine/tween/TweenCore.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace Engine {

namespace {
void RunCallbacks(const std::vector<TweenCore::Callback>& callbacks) {
    // A copy: a handler may add handlers to the same tween.
    const std::vector<TweenCore::Callback> running = callbacks;
    for (const auto& callback : running) {
        if (!callback) {
            continue;
        }
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Exception(error, "tween");
        }
    }
}
} // namespace

double TweenCore::FullDuration() const {
    if (loops == InfiniteLoops) {
        return std::numeric_limits<double>::infinity();
    }
    return static_cast<double>(duration) * static_cast<double>(loops < 1 ? 1 : loops);
}

float TweenCore::Eased(float progress) const {
    return curve ? curve(progress) : EvaluateEase(ease, progress);
}

void TweenCore::Start() {
    if (!started) {
        started = true;
        OnStart();
    }
}

void TweenCore::Render(double time) {
    const double loopLength = duration;
    double inLoop = 1.0;
    long long loopIndex = 0;
    const double full = FullDuration();
    if (loopLength <= 0.0) {
        inLoop = 1.0;
    } else if (time >= full) {
        // The very end: the last loop's final state.
        loopIndex = loops == InfiniteLoops ? 0 : (loops < 1 ? 0 : loops - 1);
        inLoop = 1.0;
    } else {
        const double loopCount = std::floor(time / loopLength);
        // Yoyo needs only whether the loop is odd or even, and fmod keeps the cast in range
        // however long an endless tween runs. With duration 2 and time 5, loopCount is 2, the
        // index 0 and inLoop 0.5.
        loopIndex = static_cast<long long>(std::fmod(loopCount, 2.0));
        inLoop = (time - loopCount * loopLength) / loopLength;
    }
    float progress = static_cast<float>(inLoop);
    if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) {
        progress = 1.0f - progress;
    }
    ApplyProgress(progress);
}

void TweenCore::Advance(double step) {
    if (!active) {
        return;
    }
    if (TargetDestroyed()) {
        Kill(false);
        return;
    }
    if (delayElapsed < delay) {
        delayElapsed += step;
        if (delayElapsed < delay) {
            return;
        }
        // Only what is left after the delay is played: a delay of 0.5 and a step of 0.75 leave
        // 0.25.
        step = delayElapsed - delay;
    }
    Start();
    const double full = FullDuration();
    position = std::min(position + step, full);
    Render(position);
    // An endless tween has an infinite full duration, so this never ends one.
    if (active && position >= full) {
        Kill(true);
    }
}

void TweenCore::RaiseComplete() {
    if (!completeRaised) {
        completeRaised = true;
        RunCallbacks(onComplete);
    }
}

void TweenCore::RaiseKill() {
    RunCallbacks(onKill);
}

void TweenCore::Kill(bool complete) {
    if (!active || ending) {
        return;
    }
    // Set before the handlers run, so that one calling Kill on this tween returns at once instead
    // of recursing.
    ending = true;
    if (complete && !TargetDestroyed()) {
        Start();
        if (loops == InfiniteLoops) {
            // An endless tween completes at the end of its current loop.
            const double loopNumber = duration > 0.0f ? std::max(1.0, std::ceil(position / duration)) : 1.0;
            // Every second loop runs backwards: position 3 with duration 2 is in loop 2, so a Yoyo
            // ends at progress 0.
            const bool backwards = loopType == LoopType::Yoyo && std::fmod(loopNumber - 1.0, 2.0) == 1.0;
            ApplyProgress(backwards ? 0.0f : 1.0f);
        } else {
            position = FullDuration();
            Render(position);
        }
        RaiseComplete();
    }
    active = false;
    RaiseKill();
    // Frees whatever the functions captured, even while handles still keep the tween itself alive.
    onComplete.clear();
    onKill.clear();
    curve = nullptr;
    ReleaseFunctions();
}

void TweenCore::Drop() {
    active = false;
    ending = true;
    // Set before ReleaseFunctions, so that a subclass can ask IsDropping there.
    dropping = true;
    onComplete.clear();
    onKill.clear();
    curve = nullptr;
    ReleaseFunctions();
}

} // namespace Engine
