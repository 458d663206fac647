#pragma once

#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

class Component;
class FrameTime;

// Keeps the running routines of a runtime and resumes each once a frame when its wait is over.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const FrameTime& frameTime);
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine up to its first wait; it then belongs to the owner.
    RoutineHandle Start(Component& owner, Routine routine);
    // Stops the routine; a routine that stops itself ends at its next wait. Unknown or
    // finished handles are ignored.
    void Stop(RoutineHandle handle);
    // As Stop, only if the routine belongs to the owner (a handle copied into a clone of the
    // owner stops nothing).
    void Stop(RoutineHandle handle, const Component& owner);
    void StopAllOf(const Component& owner);
    // Drops every routine without resuming it again.
    void StopAll();
    bool IsRunning(RoutineHandle handle) const;
    bool IsRunning(RoutineHandle handle, const Component& owner) const;
    std::size_t GetRunningCount() const;

    // Resumes every routine whose wait is over. Routines started meanwhile wait for the next frame.
    void ResumeAll();

private:
    struct Entry {
        Routine::Handle coroutine;
        Component* owner = nullptr;
        std::uint64_t id = 0;
        // The frame in which it last suspended: a wait never ends in that frame.
        std::int64_t suspendedFrame = 0;
        bool running = false;
        bool stopped = false;
    };

    bool IsDue(Routine::promise_type& promise) const;
    // Resumes the entry's coroutine; afterwards the entry is finished, stopped or waiting.
    void Resume(std::size_t index);
    void Finish(Entry& entry);
    void StopEntry(Entry& entry);
    Entry* FindEntry(RoutineHandle handle);
    const Entry* FindEntry(RoutineHandle handle) const;
    void Compact();

    const FrameTime& time;
    std::vector<Entry> entries;
    std::uint64_t lastId = 0;
    bool resuming = false;
};

} // namespace Engine
