/*
 * Applies settings through a handle to the tween's core and returns the handle for chaining. On an
 * empty handle the calls do nothing. Delay, clock and loops are fixed once the tween has started,
 * while ease and target can still change, and handlers are accepted as long as the core is active.
 */
#include "engine/tween/Tween.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/tween/SequenceCore.hpp"

#include <cmath>

namespace Engine {

void Tween::Kill(bool complete) const {
    if (core) {
        core->Kill(complete);
    }
}

Tween& Tween::SetEase(Ease ease) {
    if (core) {
        core->ease = ease;
        // Drops an earlier custom curve so that it does not linger beside the named ease.
        core->curve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (core) {
        core->curve = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (core && !core->IsStarted()) {
        core->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    }
    return *this;
}

Tween& Tween::SetClock(TweenClock clock) {
    if (core && !core->IsStarted()) {
        core->clock = clock;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!core || core->IsStarted()) {
        return *this;
    }
    // Sequence handles inherit this method, so the core's type is checked at run time.
    if (dynamic_cast<SequenceCore*>(core.get()) != nullptr) {
        Log::Warning("Sequences play once; their loops are ignored");
        return *this;
    }
    core->loops = loops < 0 ? TweenCore::InfiniteLoops : (loops == 0 ? 1 : loops);
    core->loopType = type;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (core) {
        core->target = &target;
        // Stored with the raw pointer, which alone cannot tell whether the object still exists.
        core->targetLife = target.GetLifeToken();
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> handler) {
    if (core && core->IsActive()) {
        // Handlers add up; a second call does not replace the first.
        core->onComplete.push_back(std::move(handler));
    }
    return *this;
}

Tween& Tween::OnKill(std::function<void()> handler) {
    if (core && core->IsActive()) {
        core->onKill.push_back(std::move(handler));
    }
    return *this;
}

} // namespace Engine
