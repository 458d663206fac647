#pragma once

#include "engine/ui/CanvasGroup.hpp"
#include "utility/animations/CallbackTargetStateAnimation.hpp"

namespace Quelt::UI::Animations {

// Switches a canvas group's touches (interactable and raycast-blocking together) on or off, after a delay.
class CanvasInteractabilityTargetStateAnimation : public ITargetStateAnimation {
public:
    CanvasInteractabilityTargetStateAnimation(Engine::CanvasGroup* canvasGroup, bool interactable, float delay);

    void Play() override { callbackTargetStateAnimation.Play(); }
    void ShowEndState() override { callbackTargetStateAnimation.ShowEndState(); }
    void Stop() override { callbackTargetStateAnimation.Stop(); }

private:
    CallbackTargetStateAnimation callbackTargetStateAnimation;
};

} // namespace Quelt::UI::Animations
