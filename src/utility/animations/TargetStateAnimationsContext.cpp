/*
 * Switches between target-state animations by stopping the current one before its pointer is
 * replaced, then either playing the new one or jumping to its end state.
 */
#include "utility/animations/TargetStateAnimationsContext.hpp"

namespace Quelt::UI::Animations {

void TargetStateAnimationsContext::GoToState(std::shared_ptr<ITargetStateAnimation> animation) {
    Stop();
    // A null animation is accepted and leaves nothing current.
    currentAnimation = std::move(animation);
    if (currentAnimation) {
        currentAnimation->Play();
    }
}

void TargetStateAnimationsContext::GoToStateInstant(std::shared_ptr<ITargetStateAnimation> animation) {
    Stop();
    currentAnimation = std::move(animation);
    if (currentAnimation) {
        currentAnimation->ShowEndState();
    }
}

void TargetStateAnimationsContext::Stop() {
    if (currentAnimation) {
        currentAnimation->Stop();
    }
}

} // namespace Quelt::UI::Animations
