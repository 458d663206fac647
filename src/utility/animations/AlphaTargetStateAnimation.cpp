/*
 * Holds one tween handle that each call kills before doing anything else, so a replay or a jump to
 * the end state never competes with an earlier fade.
 */
#include "utility/animations/AlphaTargetStateAnimation.hpp"

#include "engine/ui/UiTweens.hpp"

namespace Quelt::UI::Animations {

AlphaTargetStateAnimation::AlphaTargetStateAnimation(Engine::CanvasGroup* group, float endAlpha, float seconds,
                                                     Engine::Ease easing)
    : canvasGroup(group), alpha(endAlpha), duration(seconds), ease(easing) {}

void AlphaTargetStateAnimation::Play() {
    tween.Kill();
    // The group is looked up through the Ref on each call; when it gives null, Play only stops the
    // old tween.
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        tween = Engine::UiTweens::Alpha(*group, alpha, duration).SetEase(ease).SetRealTime();
    }
}

void AlphaTargetStateAnimation::ShowEndState() {
    tween.Kill();
    if (Engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void AlphaTargetStateAnimation::Stop() {
    tween.Kill();
}

} // namespace Quelt::UI::Animations
