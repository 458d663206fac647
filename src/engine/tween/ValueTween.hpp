/*
 * Blends a property between two values, for types that have a TweenLerp overload. TweenCore calls
 * OnStart once to fix the start value, then ApplyProgress for each point shown, which eases the
 * progress, blends and passes the result to the setter. A new value type needs its own overload.
 */
#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/tween/TweenCore.hpp"

#include <functional>
#include <utility>

namespace Engine {

inline float TweenLerp(float from, float to, float t) {
    // Not clamped, so an ease that overshoots carries through: from 0 to 10, a t of 1.1 gives 11.
    return from + (to - from) * t;
}
inline Vector2 TweenLerp(Vector2 from, Vector2 to, float t) {
    return Vector2::Lerp(from, to, t);
}
inline Vector3 TweenLerp(Vector3 from, Vector3 to, float t) {
    return Vector3::Lerp(from, to, t);
}
inline Color TweenLerp(Color from, Color to, float t) {
    return {TweenLerp(from.r, to.r, t), TweenLerp(from.g, to.g, t), TweenLerp(from.b, to.b, t),
            TweenLerp(from.a, to.a, t)};
}

// Moves a property from a start value to an end value through its getter and setter. The start
// value is read when playback begins, unless given explicitly.
template <class T> class ValueTween final : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTween(Getter get, Setter set, T endValue) : getter(std::move(get)), setter(std::move(set)), to(endValue) {}

    void SetFrom(T startValue) {
        from = startValue;
        // A flag, because any value of T, zero included, may be a wanted start.
        explicitFrom = true;
    }
    T From() const { return from; }
    T To() const { return to; }

protected:
    void OnStart() override {
        if (!explicitFrom && getter) {
            from = getter();
        }
    }
    void ApplyProgress(float progress) override {
        if (setter) {
            setter(TweenLerp(from, to, Eased(progress)));
        }
    }
    void ReleaseFunctions() override {
        getter = nullptr;
        // With the setter empty, a later ApplyProgress does nothing.
        setter = nullptr;
    }

private:
    Getter getter;
    Setter setter;
    T from{};
    T to;
    bool explicitFrom = false;
};

} // namespace Engine
