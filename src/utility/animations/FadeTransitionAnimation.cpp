/*
 * Uses one tween handle for both directions, so turning round in mid-fade kills the old fade
 * first. Show and Revert start a timed fade through FadeTo, the instant variants write the alpha
 * directly, and SetTouches switches interactable and raycast blocking together.
 */
#include "utility/animations/FadeTransitionAnimation.hpp"

#include "engine/ui/UiTweens.hpp"

namespace Quelt::UI::Animations {

FadeTransitionAnimation::FadeTransitionAnimation(Engine::CanvasGroup* group, float hiddenAlpha, float shownAlpha,
                                                 float showSeconds, float hideSeconds, Engine::Ease easing)
    : targetCanvasGroup(group), startAlpha(hiddenAlpha), exitAlpha(shownAlpha), showDuration(showSeconds),
      hideDuration(hideSeconds), ease(easing) {}

void FadeTransitionAnimation::FadeTo(float alpha, float duration) {
    tween.Kill();
    if (Engine::CanvasGroup* group = targetCanvasGroup.Get()) {
        tween = Engine::UiTweens::Alpha(*group, alpha, duration).SetEase(ease).SetRealTime();
    }
}

void FadeTransitionAnimation::SetTouches(bool on) {
    if (Engine::CanvasGroup* group = targetCanvasGroup.Get()) {
        group->SetInteractable(on);
        group->SetBlocksRaycasts(on);
    }
}

// Leaves touches as they are; in EntryAnimation a separate delayed call switches them on.
void FadeTransitionAnimation::Show() {
    FadeTo(exitAlpha, showDuration);
}

void FadeTransitionAnimation::ShowInstant() {
    // A running fade would otherwise carry on over the value set here.
    tween.Kill();
    if (Engine::CanvasGroup* group = targetCanvasGroup.Get()) {
        group->SetAlpha(exitAlpha);
    }
    SetTouches(true);
}

void FadeTransitionAnimation::Revert() {
    FadeTo(startAlpha, hideDuration);
    // Touches go off while the group may still be visible, so a closing panel takes no more input
    // during the fade.
    SetTouches(false);
}

void FadeTransitionAnimation::RevertInstant() {
    tween.Kill();
    if (Engine::CanvasGroup* group = targetCanvasGroup.Get()) {
        group->SetAlpha(startAlpha);
    }
    SetTouches(false);
}

void FadeTransitionAnimation::Stop() {
    tween.Kill();
}

} // namespace Quelt::UI::Animations
