/*
 * Owns the coroutine frames of started routines and drives them by index through one list. Start
 * runs a routine to its first suspension, ResumeAll later tests each wait and resumes those due,
 * and both go through Resume. A finished or stopped entry stays in the list as a marker until
 * Compact removes it, so indexes hold while routines start and stop others. Each entry also counts
 * towards its owner's routineCount from Start to Finish.
 */
#include "engine/routine/RoutineScheduler.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/time/FrameTime.hpp"

#include <exception>

namespace Engine {

RoutineScheduler::RoutineScheduler(const FrameTime& frameTime) : time(frameTime) {}

RoutineScheduler::~RoutineScheduler() {
    StopAll();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    // From here the frame belongs to the scheduler, so the refusal below has to destroy it.
    Routine::Handle coroutine = routine.Release();
    if (!coroutine) {
        return {};
    }
    if (!owner.GetSceneObject().IsActiveInHierarchy() || owner.destroyed) {
        Log::Error("A routine cannot start on an inactive object", owner.GetName());
        coroutine.destroy();
        return {};
    }
    Entry entry;
    entry.coroutine = coroutine;
    entry.owner = &owner;
    entry.id = ++lastId;
    entries.push_back(entry);
    ++owner.routineCount;
    // Taken before the first run, which may grow the list or finish the routine; the returned
    // handle can therefore already name an ended one.
    const RoutineHandle handle{entry.id};
    Resume(entries.size() - 1);
    return handle;
}

void RoutineScheduler::Resume(std::size_t index) {
    entries[index].running = true;
    // The handle is copied out because the list may reallocate during the resume, while the
    // coroutine frame itself does not move.
    Routine::Handle coroutine = entries[index].coroutine;
    coroutine.resume();
    // The entry list may have grown during the resume: index again.
    Entry& entry = entries[index];
    entry.running = false;
    // An exception in the routine also lands here: the promise logs it and the coroutine reaches
    // its final suspend, so done() is true.
    if (entry.stopped || coroutine.done()) {
        Finish(entry);
        return;
    }
    entry.suspendedFrame = time.FrameCount();
    RoutineWait& wait = coroutine.promise().wait;
    if (wait.kind == RoutineWaitKind::GameSeconds) {
        // The deadline counts from the moment of suspension: a 0.5 second wait begun at 10.0 is
        // due at 10.5, so a frame at 10.48 skips it and one at 10.51 resumes it.
        wait.deadline = time.GameTimeAsDouble() + wait.seconds;
    } else if (wait.kind == RoutineWaitKind::RealSeconds) {
        wait.deadline = time.RealTime() + wait.seconds;
    }
}

// Destroys the frame, which runs the destructors of the routine's locals, and releases the owner's
// count. Clearing both pointers makes a second call harmless. The entry itself stays until
// Compact.
void RoutineScheduler::Finish(Entry& entry) {
    if (entry.coroutine) {
        entry.coroutine.destroy();
        entry.coroutine = nullptr;
    }
    if (entry.owner != nullptr) {
        --entry.owner->routineCount;
        entry.owner = nullptr;
    }
    entry.stopped = true;
}

bool RoutineScheduler::IsDue(Routine::promise_type& promise) const {
    RoutineWait& wait = promise.wait;
    switch (wait.kind) {
    case RoutineWaitKind::Frame:
        return true;
    case RoutineWaitKind::GameSeconds:
        return time.GameTimeAsDouble() >= wait.deadline;
    case RoutineWaitKind::RealSeconds:
        return time.RealTime() >= wait.deadline;
    case RoutineWaitKind::While:
        return !wait.condition();
    case RoutineWaitKind::Until:
        return wait.condition();
    }
    return true;
}

void RoutineScheduler::ResumeAll() {
    // Fixed before the loop, so routines started by a resumed one are not visited in this pass.
    const std::size_t count = entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The frame check also holds back a routine started earlier in this same frame, before
        // ResumeAll was called.
        if (entries[i].stopped || entries[i].suspendedFrame == time.FrameCount()) {
            continue;
        }
        bool due = false;
        try {
            due = IsDue(entries[i].coroutine.promise());
        } catch (const std::exception& error) {
            // A throwing condition ends only its own routine. The name is read before Finish,
            // which clears the owner.
            Log::Exception(error, entries[i].owner->GetName());
            Finish(entries[i]);
            continue;
        }
        if (due) {
            Resume(i);
        }
    }
    Compact();
}

// Closes the gaps left by stopped entries and keeps the rest in order, so routines go on being
// resumed in the order they were started.
void RoutineScheduler::Compact() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].stopped) {
            entries[kept++] = entries[i];
        }
    }
    entries.resize(kept);
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineHandle handle) {
    for (Entry& entry : entries) {
        // A stopped entry keeps its id until it is compacted, so the flag has to be checked too.
        if (entry.id == handle.id && !entry.stopped) {
            return &entry;
        }
    }
    return nullptr;
}

const RoutineScheduler::Entry* RoutineScheduler::FindEntry(RoutineHandle handle) const {
    return const_cast<RoutineScheduler*>(this)->FindEntry(handle);
}

void RoutineScheduler::StopEntry(Entry& entry) {
    // Destroying a coroutine that is still executing is undefined behaviour, so a running entry is
    // only marked and Resume finishes it when control comes back.
    if (entry.running) {
        // It stops itself: the frame is destroyed once it suspends.
        entry.stopped = true;
    } else {
        Finish(entry);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = handle ? FindEntry(handle) : nullptr) {
        StopEntry(*entry);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle, const Component& owner) {
    Entry* entry = handle ? FindEntry(handle) : nullptr;
    if (entry != nullptr && entry->owner == &owner) {
        StopEntry(*entry);
    }
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (Entry& entry : entries) {
        if (entry.owner == &owner && !entry.stopped) {
            StopEntry(entry);
        }
    }
}

void RoutineScheduler::StopAll() {
    for (Entry& entry : entries) {
        if (!entry.stopped || entry.coroutine) {
            StopEntry(entry);
        }
    }
    bool anyRunning = false;
    for (const Entry& entry : entries) {
        anyRunning = anyRunning || entry.running;
    }
    // While a routine is running, Resume still has to read its entry by index, so the list must
    // survive until then.
    if (!anyRunning) {
        entries.clear();
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return handle && FindEntry(handle) != nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle, const Component& owner) const {
    const Entry* entry = handle ? FindEntry(handle) : nullptr;
    return entry != nullptr && entry->owner == &owner;
}

std::size_t RoutineScheduler::GetRunningCount() const {
    std::size_t count = 0;
    for (const Entry& entry : entries) {
        // Counts waiting routines as well as the executing one; a routine that has stopped itself
        // no longer counts, even before it suspends.
        count += entry.stopped ? 0 : 1;
    }
    return count;
}

} // namespace Engine
