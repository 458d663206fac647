/*
 * Switches a rectangle between its captured size and that size plus a change. The public methods
 * choose the size; AnimateTo and Set kill the running tween, then animate or write it.
 */
#include "utility/animations/RectDeltaSizeAnimation.hpp"

#include "engine/ui/UiTweens.hpp"

namespace Quelt::UI::Animations {

// Reads the hidden size from the target here, so the rectangle must already have its resting size;
// a null target leaves a default vector.
RectDeltaSizeAnimation::RectDeltaSizeAnimation(Engine::InterfaceRect* target, Engine::Vector2 sizeChange, float seconds,
                                               Engine::Ease easing)
    : rect(target), targetSizeDelta(sizeChange), duration(seconds), ease(easing),
      originalSize(target ? target->GetSizeDelta() : Engine::Vector2{}) {}

void RectDeltaSizeAnimation::AnimateTo(Engine::Vector2 size) {
    tween.Kill();
    if (Engine::InterfaceRect* target = rect.Get()) {
        tween = Engine::UiTweens::SizeDelta(*target, size, duration).SetEase(ease).SetRealTime();
    }
}

void RectDeltaSizeAnimation::Set(Engine::Vector2 size) {
    tween.Kill();
    if (Engine::InterfaceRect* target = rect.Get()) {
        target->SetSizeDelta(size);
    }
}

void RectDeltaSizeAnimation::Show() {
    // Adds to the captured size, not the current one, so repeated shows don't add up: 100 wide
    // plus 20 is 120 each time.
    AnimateTo(originalSize + targetSizeDelta);
}
void RectDeltaSizeAnimation::ShowInstant() {
    Set(originalSize + targetSizeDelta);
}
void RectDeltaSizeAnimation::Revert() {
    AnimateTo(originalSize);
}
void RectDeltaSizeAnimation::RevertInstant() {
    Set(originalSize);
}
void RectDeltaSizeAnimation::Stop() {
    tween.Kill();
}

} // namespace Quelt::UI::Animations
