#pragma once

#include "engine/tween/TweenCore.hpp"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {

class FrameTime;
class Object;

// Runs the tweens of a runtime once a frame, each on its own clock.
class TweenManager {
public:
    explicit TweenManager(const FrameTime& frameTime);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Takes a new tween. Its first update counts the clock time since this call, so a tween of
    // duration 0 ends at the next update, never inside the call that made it.
    void Add(std::shared_ptr<TweenCore> tween);
    void Update();

    // Kills every tween whose target is the object; returns how many.
    int KillAll(const Object& target, bool complete = false);
    // Ends every tween silently, running no handler: their objects may be gone.
    void DropAll();
    std::size_t GetActiveCount() const;
    const FrameTime& GetTime() const { return time; }

private:
    const FrameTime& time;
    std::vector<std::shared_ptr<TweenCore>> tweens;
};

} // namespace Engine
