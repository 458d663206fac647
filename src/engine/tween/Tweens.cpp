/*
 * Builds the ready-made tweens and hands them to the current runtime's manager. Property tweens
 * wrap a getter and a setter around a raw object pointer, go through To and Register, and then get
 * that object as their target. The target is what keeps the pointer from being used after the
 * object is destroyed, since Advance and Kill check it before they touch the property. Setting it
 * after Register is early enough, as nothing plays before the next update.
 */
#include "engine/tween/Tweens.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/Runtime.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tween/PunchTween.hpp"
#include "engine/tween/SequenceCore.hpp"
#include "engine/tween/TweenManager.hpp"

namespace Engine::Tweens {

namespace {
float NonNegative(float seconds) {
    // A NaN fails the comparison too and becomes 0.
    return seconds > 0.0f ? seconds : 0.0f;
}

// Tweens that move one axis of the local scale.
Tween ScaleAxis(SceneObject& object, float endValue, float duration, float Vector3::*axis) {
    SceneObject* target = &object;
    return To<float>([target, axis] { return target->GetLocalScale().*axis; },
                     [target, axis](float value) {
                         // Reads the whole scale afresh on each call, so that tweens of the other
                         // axes can run on the same object without undoing each other.
                         Vector3 scale = target->GetLocalScale();
                         scale.*axis = value;
                         target->SetLocalScale(scale);
                     },
                     endValue, duration)
        .SetTarget(object);
}
} // namespace

Tween Register(std::shared_ptr<TweenCore> tween) {
    Runtime* runtime = Runtime::Current();
    if (runtime == nullptr) {
        Log::Error("A tween was made with no runtime to run it");
        // Makes the tween inactive, so the returned handle names it but IsActive is false and
        // settings or kills cannot revive it.
        tween->Drop();
        return Tween(std::move(tween));
    }
    runtime->GetTweens().Add(tween);
    return Tween(std::move(tween));
}

Tween DelayedCall(float delay, std::function<void()> callback) {
    auto call = std::make_shared<TweenCore>();
    // The wait is the duration, not the delay, and nothing is shown meanwhile. Completing the
    // tween early therefore runs the callback at once, while a plain kill cancels it.
    call->duration = NonNegative(delay);
    call->onComplete.push_back(std::move(callback));
    return Register(std::move(call));
}

Sequence CreateSequence() {
    auto sequence = std::make_shared<SequenceCore>();
    // The manager shares the core through a copy of the pointer; the Tween returned here is not
    // needed, as the Sequence handle keeps the more specific type.
    Register(sequence);
    return Sequence(std::move(sequence));
}

Tween LocalPosition(SceneObject& object, Vector3 endValue, float duration) {
    SceneObject* target = &object;
    return To<Vector3>([target] { return target->GetLocalPosition(); },
                       [target](Vector3 value) { target->SetLocalPosition(value); }, endValue, duration)
        .SetTarget(object);
}

Tween LocalRotation(SceneObject& object, float endDegrees, float duration) {
    SceneObject* target = &object;
    // The angle is blended as a plain number: from 350 to 10 the values fall through 180 instead
    // of passing 360.
    return To<float>([target] { return target->GetLocalRotation(); },
                     [target](float value) { target->SetLocalRotation(value); }, endDegrees, duration)
        .SetTarget(object);
}

Tween LocalScale(SceneObject& object, Vector3 endValue, float duration) {
    SceneObject* target = &object;
    return To<Vector3>([target] { return target->GetLocalScale(); },
                       [target](Vector3 value) { target->SetLocalScale(value); }, endValue, duration)
        .SetTarget(object);
}

Tween LocalScale(SceneObject& object, float endUniform, float duration) {
    return LocalScale(object, Vector3(endUniform, endUniform, endUniform), duration);
}

Tween LocalScaleX(SceneObject& object, float endValue, float duration) {
    return ScaleAxis(object, endValue, duration, &Vector3::x);
}

Tween LocalScaleY(SceneObject& object, float endValue, float duration) {
    return ScaleAxis(object, endValue, duration, &Vector3::y);
}

Tween LocalScaleZ(SceneObject& object, float endValue, float duration) {
    return ScaleAxis(object, endValue, duration, &Vector3::z);
}

Tween PunchScale(SceneObject& object, Vector3 punch, float duration, int vibrato, float elasticity) {
    SceneObject* target = &object;
    auto tween = std::make_shared<PunchTween>([target] { return target->GetLocalScale(); },
                                              [target](Vector3 value) { target->SetLocalScale(value); }, punch, vibrato,
                                              elasticity);
    // This tween does not pass through To, which would have clamped the duration, so a negative
    // one is raised to 0 here.
    tween->duration = NonNegative(duration);
    return Register(std::move(tween)).SetTarget(object);
}

int Kill(const Object& target, bool complete) {
    Runtime* runtime = Runtime::Current();
    // With no current runtime there is no list to search, so the count is 0.
    return runtime == nullptr ? 0 : runtime->GetTweens().KillAll(target, complete);
}

} // namespace Engine::Tweens
