/*
 * Scales a scene object through one tween handle that every method kills before going on, so the
 * latest call decides the scale.
 */
#include "utility/animations/ScaleTargetStateAnimation.hpp"

#include "engine/tween/Tweens.hpp"

namespace Quelt::UI::Animations {

ScaleTargetStateAnimation::ScaleTargetStateAnimation(Engine::SceneObject* object, Engine::Vector3 scale, float seconds,
                                                     Engine::Ease easing)
    : transform(object), targetScale(scale), duration(seconds), ease(easing) {}

void ScaleTargetStateAnimation::Play() {
    tween.Kill();
    if (Engine::SceneObject* object = transform.Get()) {
        // On the game clock, a slowed time scale stretches this tween, while ShowEndState sets the
        // scale at once whatever the clock.
        tween =
            Engine::Tweens::LocalScale(*object, targetScale, duration).SetEase(ease).SetClock(Engine::TweenClock::Game);
    }
}

void ScaleTargetStateAnimation::ShowEndState() {
    tween.Kill();
    if (Engine::SceneObject* object = transform.Get()) {
        object->SetLocalScale(targetScale);
    }
}

void ScaleTargetStateAnimation::Stop() {
    tween.Kill();
}

} // namespace Quelt::UI::Animations
