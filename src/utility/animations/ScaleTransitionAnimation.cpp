/*
 * Scales a rectangle between two fixed scales with a separate time for each direction. Show and
 * Revert go through ScaleTo, the instant methods through Set, and both helpers kill the shared
 * tween first so that opposite moves never overlap.
 */
#include "utility/animations/ScaleTransitionAnimation.hpp"

#include "engine/ui/UiTweens.hpp"

namespace Quelt::UI::Animations {

ScaleTransitionAnimation::ScaleTransitionAnimation(Engine::InterfaceRect* target, Engine::Vector3 hiddenScale,
                                                   Engine::Vector3 shownScale, float showSeconds, float hideSeconds,
                                                   Engine::Ease easing)
    : rect(target), startScale(hiddenScale), exitScale(shownScale), showDuration(showSeconds),
      hideDuration(hideSeconds), ease(easing) {}

// The tween is given only the end scale, yet the full duration each time: a Revert halfway through
// a Show still takes all of hideDuration.
void ScaleTransitionAnimation::ScaleTo(Engine::Vector3 scale, float duration) {
    tween.Kill();
    if (Engine::InterfaceRect* target = rect.Get()) {
        tween = Engine::UiTweens::Scale(*target, scale, duration).SetEase(ease).SetRealTime();
    }
}

void ScaleTransitionAnimation::Set(Engine::Vector3 scale) {
    tween.Kill();
    if (Engine::InterfaceRect* target = rect.Get()) {
        target->SetLocalScale(scale);
    }
}

void ScaleTransitionAnimation::Show() {
    ScaleTo(exitScale, showDuration);
}
void ScaleTransitionAnimation::ShowInstant() {
    Set(exitScale);
}
void ScaleTransitionAnimation::Revert() {
    ScaleTo(startScale, hideDuration);
}
void ScaleTransitionAnimation::RevertInstant() {
    Set(startScale);
}
void ScaleTransitionAnimation::Stop() {
    tween.Kill();
}

} // namespace Quelt::UI::Animations
