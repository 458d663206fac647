/*
 * Moves a rectangle through a single tween handle: Play replaces the running move with a new one,
 * ShowEndState writes the position directly, and Stop ends the move where it stands.
 */
#include "utility/animations/AnchoredPositionTargetStateAnimation.hpp"

#include "engine/ui/UiTweens.hpp"

namespace Quelt::UI::Animations {

AnchoredPositionTargetStateAnimation::AnchoredPositionTargetStateAnimation(Engine::InterfaceRect* rect,
                                                                           Engine::Vector2 targetPosition,
                                                                           float duration, Engine::Ease ease)
    : Rect(rect), TargetPosition(targetPosition), Duration(duration), Ease(ease) {}

void AnchoredPositionTargetStateAnimation::Play() {
    tween.Kill();
    if (Engine::InterfaceRect* target = Rect.Get()) {
        // Only the destination is passed, so a replay after Stop heads for the same TargetPosition
        // with the full Duration, however short the remaining way.
        tween = Engine::UiTweens::AnchoredPosition(*target, TargetPosition, Duration).SetEase(Ease).SetRealTime();
    }
}

void AnchoredPositionTargetStateAnimation::ShowEndState() {
    // A running move would otherwise carry the rectangle away from the end state again.
    tween.Kill();
    if (Engine::InterfaceRect* target = Rect.Get()) {
        target->SetAnchoredPosition(TargetPosition);
    }
}

void AnchoredPositionTargetStateAnimation::Stop() {
    tween.Kill();
}

} // namespace Quelt::UI::Animations
