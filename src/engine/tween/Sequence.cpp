/*
 * Passes building calls on to the shared SequenceCore, which does the real checks. An empty
 * sequence or tween handle makes a call do nothing, yet it still returns the sequence for
 * chaining.
 */
#include "engine/tween/Sequence.hpp"

#include "engine/tween/SequenceCore.hpp"

namespace Engine {

Sequence::Sequence(std::shared_ptr<SequenceCore> sequence) : Tween(std::move(sequence)) {}

SequenceCore* Sequence::Timeline() const {
    // The unchecked cast relies on the constructor taking only a SequenceCore. An empty handle
    // yields null, so callers test core first.
    return static_cast<SequenceCore*>(core.get());
}

Sequence& Sequence::Append(const Tween& tween) {
    if (core && tween.Core()) {
        Timeline()->Append(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core && tween.Core()) {
        Timeline()->Join(tween.Core());
    }
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween) {
    if (core && tween.Core()) {
        Timeline()->Insert(time, tween.Core());
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core) {
        Timeline()->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (core) {
        Timeline()->AppendCallback(std::move(callback));
    }
    return *this;
}

} // namespace Engine
