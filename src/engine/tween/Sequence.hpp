#pragma once

#include "engine/tween/Tween.hpp"

#include <functional>

namespace Engine {

class SequenceCore;

// A handle to a sequence: a timeline of tweens, intervals and callbacks, built before it starts.
// Tweens put into a sequence are driven by it; their own completion handlers run when the
// timeline passes their end.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> sequence);

    // After everything added so far.
    Sequence& Append(const Tween& tween);
    // At the start of the part appended last (together with it).
    Sequence& Join(const Tween& tween);
    // At a time from the start of the sequence.
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);

private:
    SequenceCore* Timeline() const;
};

} // namespace Engine
