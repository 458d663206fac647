/*
 * Builds a timeline of parts and plays it. The building calls work out a start time and hand the
 * part to Add, which validates it and extends the duration. Render then walks the parts, starting,
 * rendering and completing each nested tween in the timeline's own time. ReleaseFunctions ends the
 * tweens and empties the list.
 */
#include "engine/tween/SequenceCore.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>
#include <exception>

namespace Engine {

void SequenceCore::Add(Part part) {
    if (IsStarted()) {
        Log::Error("A sequence that has started cannot be changed");
        return;
    }
    if (part.tween) {
        // An endless tween has no end to extend the duration to, and a nested one already belongs
        // to a timeline. A rejected part leaves the duration and the list unchanged.
        if (!part.tween->IsActive() || part.tween->IsStarted() || part.tween->IsNested() ||
            part.tween->loops == InfiniteLoops) {
            Log::Error("Only a new, finite tween can be put into a sequence");
            return;
        }
        part.tween->nested = true;
        // A tween at 1 s with a 0.5 s delay and 2 s of play ends at 3.5 s; the duration grows to
        // that only if it was shorter.
        const double end = part.start + part.tween->delay + part.tween->FullDuration();
        duration = static_cast<float>(std::max(static_cast<double>(duration), end));
    } else {
        duration = static_cast<float>(std::max(static_cast<double>(duration), part.start));
    }
    parts.push_back(std::move(part));
}

void SequenceCore::Append(std::shared_ptr<TweenCore> tween) {
    // Read before Add moves the duration to the end of this tween.
    const double start = duration;
    lastAppendStart = start;
    Add({start, std::move(tween), nullptr});
}

void SequenceCore::Join(std::shared_ptr<TweenCore> tween) {
    Add({lastAppendStart, std::move(tween), nullptr});
}

void SequenceCore::Insert(double time, std::shared_ptr<TweenCore> tween) {
    // With 0.0 as the first argument, std::max turns NaN into 0 as well as negative times.
    Add({std::max(0.0, time), std::move(tween), nullptr});
}

void SequenceCore::AppendInterval(double seconds) {
    if (IsStarted()) {
        Log::Error("A sequence that has started cannot be changed");
        return;
    }
    // An interval stores no part, only a longer duration. At duration 2, a 1 s interval makes it
    // 3, and a Join right after it starts at 2.
    lastAppendStart = duration;
    duration = static_cast<float>(static_cast<double>(duration) + std::max(0.0, seconds));
}

void SequenceCore::AppendCallback(Callback callback) {
    lastAppendStart = duration;
    Add({static_cast<double>(duration), nullptr, std::move(callback)});
}

void SequenceCore::Render(double time) {
    // Parts in the order they were added, so a callback between two tweens runs after the
    // first has ended and before the second reads its start values.
    for (std::size_t i = 0; i < parts.size() && IsActive(); ++i) {
        Part& part = parts[i];
        if (part.finished || time < part.start) {
            continue;
        }
        if (!part.tween) {
            // Marked before the call, so a callback that throws is not run again by a later
            // render.
            part.finished = true;
            if (part.callback) {
                try {
                    part.callback();
                } catch (const std::exception& error) {
                    Log::Exception(error, "tween");
                }
            }
            continue;
        }
        TweenCore& tween = *part.tween;
        if (!tween.IsActive()) {
            part.finished = true;
            continue;
        }
        if (tween.TargetDestroyed()) {
            part.finished = true;
            tween.Kill(false);
            continue;
        }
        const double local = time - part.start - tween.delay;
        // Still within the tween's delay: it is not started yet, so its start values are read
        // after the delay.
        if (local < 0.0) {
            continue;
        }
        part.reached = true;
        tween.Start();
        const double full = tween.FullDuration();
        // A step past the end renders the end itself: local 2.5 with a full duration of 2 renders
        // at 2 and then completes.
        tween.Render(std::min(local, full));
        if (local >= full) {
            part.finished = true;
            tween.RaiseComplete();
        }
    }
}

void SequenceCore::ReleaseFunctions() {
    // The nested tweens end with their sequence.
    for (Part& part : parts) {
        if (part.tween) {
            part.tween->nested = false;
            // Passes on the way the sequence itself is ending; neither way asks the nested tweens
            // to complete.
            if (IsDropping()) {
                part.tween->Drop();
            } else {
                part.tween->Kill(false);
            }
        }
    }
    parts.clear();
}

} // namespace Engine
