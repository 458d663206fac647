/*
 * Steps a list of shared tweens, picking the clock for each and leaving delay, loops and end to
 * TweenCore::Advance. Handlers run during these walks and may add or kill tweens, so Update fixes
 * its count first and KillAll walks a copy. Ended and nested tweens stay listed until Update
 * sweeps them out.
 */
#include "engine/tween/TweenManager.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/Object.hpp"
#include "engine/time/FrameTime.hpp"

#include <exception>

namespace Engine {

TweenManager::TweenManager(const FrameTime& frameTime) : time(frameTime) {}

TweenManager::~TweenManager() {
    DropAll();
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    tween->createdGameTime = time.GameTimeAsDouble();
    tween->createdRealTime = time.UnscaledTime();
    tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    // Tweens made by a handler during this update wait for the next one.
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A local owner: a handler may add tweens, moving the list.
        const std::shared_ptr<TweenCore> tween = tweens[i];
        if (!tween->IsActive() || tween->IsNested()) {
            continue;
        }
        const bool real = tween->clock == TweenClock::Real;
        double step = real ? time.UnscaledDeltaTimeAsDouble() : time.DeltaTimeAsDouble();
        if (!tween->updatedOnce) {
            tween->updatedOnce = true;
            // The first step runs from Add, not from the last frame: a tween made at 10.0 and
            // first updated at 10.25 plays 0.25.
            step =
                real ? time.UnscaledTime() - tween->createdRealTime : time.GameTimeAsDouble() - tween->createdGameTime;
            step = step > 0.0 ? step : 0.0;
        }
        try {
            tween->Advance(step);
        } catch (const std::exception& error) {
            // A getter or setter failed: the tween cannot go on.
            Log::Exception(error, "tween");
            tween->Drop();
        }
    }
    // Closes the gaps in place and keeps the order. It walks the whole list, not just count, so
    // tweens added during the loop above survive.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i]->IsActive() && !tweens[i]->IsNested()) {
            tweens[kept++] = std::move(tweens[i]);
        }
    }
    tweens.resize(kept);
}

int TweenManager::KillAll(const Object& target, bool complete) {
    int killed = 0;
    // A copy: kill handlers may start or kill other tweens.
    const std::vector<std::shared_ptr<TweenCore>> snapshot = tweens;
    for (const auto& tween : snapshot) {
        // Checked at each turn, because a handler of an earlier tween may have ended this one. The
        // TargetDestroyed test stops a match on a new object that reuses a dead target's address.
        if (tween->IsActive() && !tween->IsNested() && tween->target == &target && !tween->TargetDestroyed()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    return killed;
}

void TweenManager::DropAll() {
    std::vector<std::shared_ptr<TweenCore>> dropped;
    // Emptied first, so that destructors run by Drop cannot change the list being walked.
    dropped.swap(tweens);
    for (const auto& tween : dropped) {
        tween->Drop();
    }
}

std::size_t TweenManager::GetActiveCount() const {
    std::size_t count = 0;
    for (const auto& tween : tweens) {
        count += tween->IsActive() && !tween->IsNested() ? 1 : 0;
    }
    return count;
}

} // namespace Engine
