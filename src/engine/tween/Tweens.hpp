#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"
#include "engine/tween/Sequence.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/tween/ValueTween.hpp"

#include <functional>
#include <memory>

namespace Engine {

class Object;
class SceneObject;

// Makes tweens on the current runtime. Every tween runs on the game clock with the default
// ease unless set otherwise. It starts at the next tween update (never inside the call that
// makes it), reads its start value then, and plays the clock time since it was made.
//
// Property tweens of other subsystems are built the same way, To(getter, setter, end, duration),
// with SetTarget on the object the getter and setter reach, so the tween dies untouched with it.
// Tweens of the placement (position, rotation, scale, and an interface rectangle's fields, which
// are placement too) target the scene object, so that Kill(object) stops all of them; tweens of
// a component's own property (a group's alpha, an image's fill) target that component.
namespace Tweens {

// Hands a tween to the current runtime (an error is logged, and the tween stays idle, when
// there is none).
Tween Register(std::shared_ptr<TweenCore> tween);

template <class T> Tween To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue);
    tween->duration = duration > 0.0f ? duration : 0.0f;
    return Register(std::move(tween));
}

// As To, from an explicit start value instead of the property's value at the start.
template <class T>
Tween FromTo(std::function<T()> getter, std::function<void(T)> setter, T startValue, T endValue, float duration) {
    auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), endValue);
    tween->SetFrom(startValue);
    tween->duration = duration > 0.0f ? duration : 0.0f;
    return Register(std::move(tween));
}

// Calls the callback after the delay (on the next update for a delay of 0).
Tween DelayedCall(float delay, std::function<void()> callback);
Sequence CreateSequence();

// Scene-object properties; each tween's target is the object.
Tween LocalPosition(SceneObject& object, Vector3 endValue, float duration);
Tween LocalRotation(SceneObject& object, float endDegrees, float duration);
Tween LocalScale(SceneObject& object, Vector3 endValue, float duration);
Tween LocalScale(SceneObject& object, float endUniform, float duration);
Tween LocalScaleX(SceneObject& object, float endValue, float duration);
Tween LocalScaleY(SceneObject& object, float endValue, float duration);
Tween LocalScaleZ(SceneObject& object, float endValue, float duration);
// Shakes the local scale by the punch and settles back on the start scale.
Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// Kills every tween whose target is the object; returns how many.
int Kill(const Object& target, bool complete = false);

} // namespace Tweens
} // namespace Engine
