#pragma once

#include "engine/tween/Tween.hpp"
#include "utility/animations/ITargetStateAnimation.hpp"

#include <functional>

namespace Quelt::UI::Animations {

// Reaches its state by running a callback: at once for a delay of exactly 0, else after that many seconds
// of real time.
class CallbackTargetStateAnimation : public ITargetStateAnimation {
public:
    CallbackTargetStateAnimation(std::function<void()> setStateAction, float delay);

    void Play() override;
    void ShowEndState() override;
    void Stop() override;

    bool IsPending() const { return pendingCall.IsActive(); }

private:
    std::function<void()> setStateAction;
    float delay;
    Engine::Tween pendingCall;
};

} // namespace Quelt::UI::Animations
