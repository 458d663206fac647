/*
 * Runs an action now or later through one pending delayed call; all three methods kill that call
 * first, so an earlier Play can't fire after a newer request.
 */
#include "utility/animations/CallbackTargetStateAnimation.hpp"

#include "engine/tween/Tweens.hpp"

namespace Quelt::UI::Animations {

CallbackTargetStateAnimation::CallbackTargetStateAnimation(std::function<void()> action, float seconds)
    : setStateAction(std::move(action)), delay(seconds) {}

void CallbackTargetStateAnimation::Play() {
    pendingCall.Kill();
    // With delay 0 the action has run before Play returns, and IsPending stays false.
    if (delay == 0.0f) {
        if (setStateAction) {
            setStateAction();
        }
        return;
    }
    // The lambda owns a copy of the action and doesn't capture this, so the pending call stays
    // valid if the animation is destroyed first.
    pendingCall = Engine::Tweens::DelayedCall(delay, [action = setStateAction] {
                      if (action) {
                          action();
                      }
                  }).SetRealTime();
}

void CallbackTargetStateAnimation::ShowEndState() {
    pendingCall.Kill();
    if (setStateAction) {
        setStateAction();
    }
}

void CallbackTargetStateAnimation::Stop() {
    pendingCall.Kill();
}

} // namespace Quelt::UI::Animations
