#pragma once

#include "engine/events/Event.hpp"
#include "engine/routine/RoutineScheduler.hpp"
#include "engine/scene/Scene.hpp"
#include "engine/time/Clock.hpp"
#include "engine/time/FrameTime.hpp"
#include "engine/tween/TweenManager.hpp"

#include <memory>

namespace Engine {

// One running game: its clocks, its scene, routines and tweens, and the frame loop that drives
// them. The newest runtime alive is the current one, which static helpers (Time, Tweens) use.
//
// A frame, in order: input (hook), first-frame calls, every-frame notifications, routine
// resumes, tween updates, after-frame notifications, layout (hook), drawing (hook), end-of-frame
// destruction (and a pending scene reload).
class Runtime {
public:
    // Uses the steady system clock when no clock is given.
    explicit Runtime(std::shared_ptr<Clock> clock = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime* Current();

    Scene& GetScene() { return scene; }
    FrameTime& GetTime() { return time; }
    const FrameTime& GetTime() const { return time; }
    Clock& GetClock() const { return *clock; }
    RoutineScheduler& GetRoutines() { return routines; }
    TweenManager& GetTweens() { return *tweens; }

    // Runs one frame, sampling the clock first.
    void RunFrame();
    bool IsInFrame() const { return inFrame; }

    // Hooks for the input, layout and drawing stages of the frame.
    Event<> OnInput;
    Event<> OnLayout;
    Event<> OnDraw;

    void SendApplicationPause(bool paused) { scene.BroadcastApplicationPause(paused); }
    void SendApplicationFocus(bool focused) { scene.BroadcastApplicationFocus(focused); }
    void SendApplicationQuit() { scene.BroadcastApplicationQuit(); }

private:
    std::shared_ptr<Clock> clock;
    FrameTime time;
    RoutineScheduler routines;
    std::unique_ptr<TweenManager> tweens;
    Scene scene;
    Runtime* previous;
    bool inFrame = false;
};

} // namespace Engine
