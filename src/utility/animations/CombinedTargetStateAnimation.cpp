/*
 * Forwards each call to the listed animations in order, skipping null entries; nothing waits for
 * one to finish, so they run side by side and each keeps its own timing.
 */
#include "utility/animations/CombinedTargetStateAnimation.hpp"

namespace Quelt::UI::Animations {

void CombinedTargetStateAnimation::Play() {
    for (const auto& animation : animations) {
        if (animation) {
            animation->Play();
        }
    }
}

void CombinedTargetStateAnimation::ShowEndState() {
    for (const auto& animation : animations) {
        if (animation) {
            animation->ShowEndState();
        }
    }
}

void CombinedTargetStateAnimation::Stop() {
    for (const auto& animation : animations) {
        if (animation) {
            animation->Stop();
        }
    }
}

} // namespace Quelt::UI::Animations
