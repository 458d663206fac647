#pragma once

#include "engine/tween/Tween.hpp"

#include <initializer_list>
#include <memory>
#include <vector>

// The still-running tweens and delayed calls an owner started, so it can cancel them all when
// it goes away. A copy of a tracker starts empty: the tweens belong to the original owner.
class TweenTracker {
public:
    TweenTracker();
    TweenTracker(const TweenTracker&);
    TweenTracker& operator=(const TweenTracker&);
    ~TweenTracker();

    const std::vector<Engine::Tween>& ActiveTweens() const { return *activeTweens; }

    // Tracks each active handle until it completes or is killed; inactive ones are ignored.
    void Register(std::initializer_list<Engine::Tween> tweens);
    template <class... Tweens> void Register(const Tweens&... tweens) { Register({Engine::Tween(tweens)...}); }
    // Kills every tracked tween, completing each first when asked.
    void KillTrackedTweens(bool onComplete = false);

private:
    // Shared with the handlers added to the tweens, which may outlive the tracker.
    std::shared_ptr<std::vector<Engine::Tween>> activeTweens;
};
