/*
 * Keeps a list of running tweens that shrinks by itself: Register adds each active handle plus
 * handlers that take it out again on completion or kill, and KillTrackedTweens empties whatever is
 * left.
 */
#include "utility/TweenTracker.hpp"

#include <algorithm>

TweenTracker::TweenTracker() : activeTweens(std::make_shared<std::vector<Engine::Tween>>()) {}

TweenTracker::TweenTracker(const TweenTracker&) : TweenTracker() {}

TweenTracker& TweenTracker::operator=(const TweenTracker&) {
    return *this;
}

// Kills nothing: an owner that wants its tweens stopped calls KillTrackedTweens first.
TweenTracker::~TweenTracker() = default;

void TweenTracker::Register(std::initializer_list<Engine::Tween> tweens) {
    for (Engine::Tween tween : tweens) {
        if (!tween.IsActive()) {
            continue;
        }
        activeTweens->push_back(tween);
        // Weak, because the handlers belong to tweens that the list itself holds; a shared pointer
        // would form a cycle. Once the tracker is gone, lock gives null and the handler does
        // nothing.
        std::weak_ptr<std::vector<Engine::Tween>> list = activeTweens;
        const Engine::TweenCore* identity = tween.Core().get();
        auto remove = [list, identity] {
            if (auto tracked = list.lock()) {
                const auto found = std::find_if(tracked->begin(), tracked->end(), [identity](const Engine::Tween& t) {
                    return t.Core().get() == identity;
                });
                if (found != tracked->end()) {
                    tracked->erase(found);
                }
            }
        };
        tween.OnComplete(remove);
        tween.OnKill(remove);
    }
}

void TweenTracker::KillTrackedTweens(bool onComplete) {
    // A copy: every kill removes its tween from the list.
    const std::vector<Engine::Tween> tracked = *activeTweens;
    for (const Engine::Tween& tween : tracked) {
        tween.Kill(onComplete);
    }
    activeTweens->clear();
}
