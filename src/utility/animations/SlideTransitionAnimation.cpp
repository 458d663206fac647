/*
 * Builds a reversible slide from two one-way moves on the same rectangle, one to the target
 * position and one to the start position.
 */
#include "utility/animations/SlideTransitionAnimation.hpp"

namespace Quelt::UI::Animations {

SlideTransitionAnimation::SlideTransitionAnimation(Engine::InterfaceRect* rect, Engine::Vector2 startPosition,
                                                   Engine::Vector2 targetPosition, float showDuration,
                                                   float hideDuration, Engine::Ease ease)
    : showAnimation(rect, targetPosition, showDuration, ease), hideAnimation(rect, startPosition, hideDuration, ease) {}

void SlideTransitionAnimation::Show() {
    // The two moves hold separate tweens and Play kills only its own, so the opposite one has to
    // be stopped first or both would drive the same position.
    hideAnimation.Stop();
    showAnimation.Play();
}

void SlideTransitionAnimation::ShowInstant() {
    hideAnimation.Stop();
    showAnimation.ShowEndState();
}

void SlideTransitionAnimation::Revert() {
    showAnimation.Stop();
    hideAnimation.Play();
}

void SlideTransitionAnimation::RevertInstant() {
    showAnimation.Stop();
    hideAnimation.ShowEndState();
}

void SlideTransitionAnimation::Stop() {
    hideAnimation.Stop();
    showAnimation.Stop();
}

} // namespace Quelt::UI::Animations
