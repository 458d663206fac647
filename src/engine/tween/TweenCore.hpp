#pragma once

#include "engine/scene/Object.hpp"
#include "engine/tween/Ease.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

// Which clock drives a tween: the game clock follows the time scale, the real clock does not.
enum class TweenClock { Game, Real };
// Restart jumps back to the start at each loop; Yoyo plays every other loop backwards.
enum class LoopType { Restart, Yoyo };

// The state shared by a tween's handles and the manager. Subclasses say what a point in time
// looks like (ApplyProgress / Render); this class handles delay, loops, completion and kill.
class TweenCore {
public:
    static constexpr int InfiniteLoops = -1;
    using Callback = std::function<void()>;

    virtual ~TweenCore() = default;

    // --- settings, valid until the tween starts ---
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::Unset;
    std::function<float(float)> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    TweenClock clock = TweenClock::Game;
    const Object* target = nullptr;
    std::shared_ptr<const LifeToken> targetLife;

    // --- notifications (multicast, in the order added) ---
    std::vector<Callback> onComplete;
    std::vector<Callback> onKill;

    // --- state ---
    bool IsActive() const { return active; }
    bool IsStarted() const { return started; }
    // Seconds played, delay excluded.
    double Elapsed() const { return position; }
    // Seconds played including every loop; infinite for endless loops.
    double FullDuration() const;
    bool IsNested() const { return nested; }
    bool TargetDestroyed() const { return targetLife && !targetLife->alive; }

    // Moves the tween on by a step of its clock (delay first, then playback); completes and
    // kills it at its end.
    void Advance(double step);
    // Ends the tween: with complete, first jumps to the end and runs the completion handlers;
    // then the kill handlers. Harmless on an inactive tween.
    void Kill(bool complete);
    // Ends it without any notification (its targets may already be gone).
    void Drop();

    // Captures start values; runs once when playback begins.
    void Start();
    // Shows the state at a time of the playback (0 .. FullDuration), loops resolved.
    virtual void Render(double time);

    // Runs the completion handlers once (a sequence does so for the tweens it holds).
    void RaiseComplete();
    void RaiseKill();

    // Clock readings when the tween was made: its first update counts the time since then.
    double createdGameTime = 0.0;
    double createdRealTime = 0.0;
    bool updatedOnce = false;
    // Set when a sequence takes the tween: the sequence then drives it.
    bool nested = false;

protected:
    virtual void OnStart() {}
    // Applies raw progress 0..1 of one loop (easing is the subclass's choice).
    virtual void ApplyProgress(float progress) { (void)progress; }
    virtual void ReleaseFunctions() {}
    float Eased(float progress) const;
    // True while Drop runs: the end must stay silent.
    bool IsDropping() const { return dropping; }

private:
    bool active = true;
    bool started = false;
    bool completeRaised = false;
    bool ending = false;
    bool dropping = false;
    double delayElapsed = 0.0;
    double position = 0.0;
};

} // namespace Engine
