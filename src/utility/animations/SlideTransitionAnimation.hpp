#pragma once

#include "utility/animations/AnchoredPositionTargetStateAnimation.hpp"
#include "utility/animations/ITransitionAnimation.hpp"

namespace Quelt::UI::Animations {

// Slides a rectangle's anchored position between a start (hidden) and a target (shown) position, with one
// animation for each direction; starting one direction stops the other.
class SlideTransitionAnimation : public ITransitionAnimation {
public:
    SlideTransitionAnimation(Engine::InterfaceRect* rect, Engine::Vector2 startPosition, Engine::Vector2 targetPosition,
                             float showDuration, float hideDuration, Engine::Ease ease);

    void Show() override;
    void ShowInstant() override;
    void Revert() override;
    void RevertInstant() override;
    void Stop() override;

private:
    AnchoredPositionTargetStateAnimation showAnimation;
    AnchoredPositionTargetStateAnimation hideAnimation;
};

} // namespace Quelt::UI::Animations
