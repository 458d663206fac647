#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace Engine {

// What a suspended routine waits for; the scheduler tests it once a frame.
enum class RoutineWaitKind { Frame, GameSeconds, RealSeconds, While, Until };

struct RoutineWait {
    RoutineWaitKind kind = RoutineWaitKind::Frame;
    // Seconds to wait, turned into a deadline by the scheduler when the routine suspends.
    double seconds = 0.0;
    double deadline = 0.0;
    bool deadlineSet = false;
    std::function<bool()> condition;
};

// The return type of a routine: a coroutine that resumes on later frames. Write it as a
// member function returning Routine that uses co_await with the waits of RoutineWaits.hpp,
// and start it with Component::StartRoutine. The routine does not run until it is started.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // The scheduler destroys a finished routine's frame.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    // Hands the coroutine frame to the caller, who then owns it.
    Handle Release() { return std::exchange(handle, nullptr); }

private:
    explicit Routine(Handle coroutine) : handle(coroutine) {}
    void Reset() {
        if (handle) {
            handle.destroy();
            handle = nullptr;
        }
    }

    Handle handle;
};

} // namespace Engine
