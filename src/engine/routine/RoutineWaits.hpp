#pragma once

#include "engine/routine/Routine.hpp"

#include <coroutine>
#include <functional>
#include <utility>

namespace Engine {

// Awaitable waits for routines: co_await WaitFrame(); co_await WaitSeconds(0.5f); ...
class RoutineAwaiter {
public:
    explicit RoutineAwaiter(RoutineWait waitFor) : wait(std::move(waitFor)) {}

    // A condition wait that is already over does not suspend, so the routine goes on in the
    // same frame.
    bool await_ready() const {
        switch (wait.kind) {
        case RoutineWaitKind::While:
            return !wait.condition();
        case RoutineWaitKind::Until:
            return wait.condition();
        default:
            return false;
        }
    }
    void await_suspend(Routine::Handle routine) { routine.promise().wait = std::move(wait); }
    void await_resume() const {}

private:
    RoutineWait wait;
};

// Resumes on the next frame.
inline RoutineAwaiter WaitFrame() {
    return RoutineAwaiter(RoutineWait{});
}

// Resumes on the first frame at which the given seconds of game time (which follows the time
// scale) have passed since the wait began; never in the same frame.
inline RoutineAwaiter WaitSeconds(double seconds) {
    RoutineWait wait;
    wait.kind = RoutineWaitKind::GameSeconds;
    wait.seconds = seconds;
    return RoutineAwaiter(std::move(wait));
}

// As WaitSeconds, on the real-time clock, which runs while the time scale is 0.
inline RoutineAwaiter WaitRealSeconds(double seconds) {
    RoutineWait wait;
    wait.kind = RoutineWaitKind::RealSeconds;
    wait.seconds = seconds;
    return RoutineAwaiter(std::move(wait));
}

// Waits while the condition holds, testing it once a frame; a condition that is already false
// ends the wait at once.
inline RoutineAwaiter WaitWhile(std::function<bool()> condition) {
    RoutineWait wait;
    wait.kind = RoutineWaitKind::While;
    wait.condition = std::move(condition);
    return RoutineAwaiter(std::move(wait));
}

// Waits until the condition holds, testing it once a frame; a condition that already holds
// ends the wait at once.
inline RoutineAwaiter WaitUntil(std::function<bool()> condition) {
    RoutineWait wait;
    wait.kind = RoutineWaitKind::Until;
    wait.condition = std::move(condition);
    return RoutineAwaiter(std::move(wait));
}

} // namespace Engine
