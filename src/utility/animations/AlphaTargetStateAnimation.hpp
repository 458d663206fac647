#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "utility/animations/ITargetStateAnimation.hpp"

namespace Quelt::UI::Animations {

// Fades a canvas group to one alpha on the real-time clock.
class AlphaTargetStateAnimation : public ITargetStateAnimation {
public:
    AlphaTargetStateAnimation(Engine::CanvasGroup* canvasGroup, float alpha, float duration, Engine::Ease ease);

    void Play() override;
    void ShowEndState() override;
    void Stop() override;

private:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float alpha;
    float duration;
    Engine::Ease ease;
    Engine::Tween tween;
};

} // namespace Quelt::UI::Animations
