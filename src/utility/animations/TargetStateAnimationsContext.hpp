#pragma once

#include "utility/animations/ITargetStateAnimation.hpp"

#include <memory>

namespace Quelt::UI::Animations {

// Holds the animation of the state an element is going to, stopping the previous one first.
class TargetStateAnimationsContext {
public:
    void GoToState(std::shared_ptr<ITargetStateAnimation> animation);
    void GoToStateInstant(std::shared_ptr<ITargetStateAnimation> animation);
    // Stops the current animation, which stays current.
    void Stop();
    const std::shared_ptr<ITargetStateAnimation>& GetCurrentAnimation() const { return currentAnimation; }

private:
    std::shared_ptr<ITargetStateAnimation> currentAnimation;
};

} // namespace Quelt::UI::Animations
