/*
 * Declares a move to one fixed position, built from a rectangle reference, a destination, a time
 * and an easing that no method changes afterwards, plus the handle of the latest tween.
 */
#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "utility/animations/ITargetStateAnimation.hpp"

namespace Quelt::UI::Animations {

// Moves a rectangle's anchored position to TargetPosition on the real-time clock, with no snapping.
class AnchoredPositionTargetStateAnimation : public ITargetStateAnimation {
public:
    AnchoredPositionTargetStateAnimation(Engine::InterfaceRect* rect, Engine::Vector2 targetPosition, float duration,
                                         Engine::Ease ease);

    void Play() override;
    void ShowEndState() override;
    void Stop() override;

    Engine::Vector2 GetTargetPosition() const { return TargetPosition; }
    bool IsPlaying() const { return tween.IsActive(); }

private:
    Engine::Ref<Engine::InterfaceRect> Rect;
    Engine::Vector2 TargetPosition;
    float Duration;
    Engine::Ease Ease;
    // One handle for the whole object, so a second Play has to kill the first tween or it could no
    // longer be stopped from here.
    Engine::Tween tween;
};

} // namespace Quelt::UI::Animations
