#include "engine/scene/Runtime.hpp"

#include "engine/time/SteadyClock.hpp"
#include "engine/tween/TweenManager.hpp"

namespace Engine {

namespace {
Runtime* current = nullptr;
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
    scene.Clear();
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
    Runtime* outer = current;
    current = this;
    inFrame = true;
    time.BeginFrame(clock->Now());
    OnInput.Raise();
    scene.RunFirstFrameCalls();
    scene.RunFrameUpdates();
    routines.ResumeAll();
    tweens->Update();
    scene.RunAfterFrameUpdates();
    OnLayout.Raise();
    OnDraw.Raise();
    scene.RunEndOfFrame();
    inFrame = false;
    current = outer;
}

} // namespace Engine
