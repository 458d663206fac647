/*
 * Drives one game through its frames and its teardown. Each frame samples the clock once, runs the
 * phases in a fixed order and leaves destruction to the end, while one pointer shared by the
 * runtimes names the current one.
 */
#include "engine/scene/Runtime.hpp"

#include "engine/log/Log.hpp"
#include "engine/time/SteadyClock.hpp"
#include "engine/tween/TweenManager.hpp"

#include <exception>

namespace Engine {

namespace {
Runtime* current = nullptr;

// A fault in a frame hook is logged; the frame goes on.
void RaiseHook(const Event<>& hook, const char* name) {
    try {
        hook.Raise();
    } catch (const std::exception& error) {
        Log::Exception(error, name);
    }
}
} // namespace

Runtime::Runtime(std::shared_ptr<Clock> clockSource)
    : clock(clockSource ? std::move(clockSource) : std::make_shared<SteadyClock>()), routines(time),
      tweens(std::make_unique<TweenManager>(time)), scene(*this), previous(current) {
    time.Reset(clock->Now());
    current = this;
}

Runtime::~Runtime() {
    routines.StopAll();
    tweens->DropAll();
    scene.Clear(); // not inside a frame: at once
    // OnDisable and OnDestroy may have started routines or tweens while the scene cleared, so both
    // are stopped again.
    routines.StopAll();
    tweens->DropAll();
    if (current == this) {
        current = previous;
    }
}

Runtime* Runtime::Current() {
    return current;
}

void Runtime::RunFrame() {
    if (inFrame) {
        Log::Error("A frame cannot run inside another frame");
        return;
    }
    Runtime* outer = current;
    // A frame makes its own runtime current, even when a newer one exists, and restores the other
    // at the end.
    current = this;
    inFrame = true;
    time.BeginFrame(clock->Now());
    RaiseHook(OnInput, "input");
    scene.RunFirstFrameCalls();
    scene.RunFrameUpdates();
    routines.ResumeAll();
    tweens->Update();
    scene.RunAfterFrameUpdates();
    RaiseHook(OnLayout, "layout");
    RaiseHook(OnDraw, "draw");
    scene.RunEndOfFrame();
    inFrame = false;
    current = outer;
}

} // namespace Engine
