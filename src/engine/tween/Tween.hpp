#pragma once

#include "engine/tween/Ease.hpp"
#include "engine/tween/TweenCore.hpp"

#include <functional>
#include <memory>

namespace Engine {

class Object;

// A handle to a tween, a delayed call or a sequence; a default handle names none. Handles are
// cheap to copy; every copy names the same tween. Settings are chained:
//   Tweens::LocalScale(object, 1.2f, 0.3f).SetEase(Ease::OutBack).SetClock(TweenClock::Real);
// Settings apply until the tween starts playing (its first update). A component keeps its running
// tweens in RuntimeField<Tween> members, so that a clone of it does not share them.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> tween) : core(std::move(tween)) {}

    // Running, or waiting for its delay; false once it has completed or been killed.
    bool IsActive() const { return core && core->IsActive(); }
    // Seconds played, the delay excluded.
    float Elapsed() const { return core ? static_cast<float>(core->Elapsed()) : 0.0f; }
    // Seconds of one loop.
    float Duration() const { return core ? core->duration : 0.0f; }
    // With complete, jumps to the end and runs the completion handlers first; then the kill
    // handlers run. The property stays where it is on a plain kill. Harmless when inactive.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    Tween& SetEase(Ease ease);
    // A hand-made ease: progress 0..1 to eased progress.
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    Tween& SetClock(TweenClock clock);
    // Real time: unaffected by the time scale.
    Tween& SetRealTime(bool realTime = true) { return SetClock(realTime ? TweenClock::Real : TweenClock::Game); }
    // Loops (InfiniteLoops for endless); a sequence plays once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The object the tween animates: killing by target finds it, and the tween dies without
    // touching anything once the target is destroyed.
    Tween& SetTarget(const Object& target);
    // Adds a completion handler; earlier handlers stay.
    Tween& OnComplete(std::function<void()> handler);
    // Adds a kill handler (runs after completion, or alone on a plain kill); earlier handlers stay.
    Tween& OnKill(std::function<void()> handler);

    const std::shared_ptr<TweenCore>& Core() const { return core; }
    explicit operator bool() const { return static_cast<bool>(core); }
    friend bool operator==(const Tween& a, const Tween& b) { return a.core == b.core; }

protected:
    std::shared_ptr<TweenCore> core;
};

} // namespace Engine
