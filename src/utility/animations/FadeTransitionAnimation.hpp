#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "utility/animations/ITransitionAnimation.hpp"

namespace Quelt::UI::Animations {

// Fades a canvas group between hiddenAlpha (hidden) and shownAlpha (shown) on the real-time clock. Hiding
// takes the group's touches away at once; an instant show gives them back.
class FadeTransitionAnimation : public ITransitionAnimation {
public:
    FadeTransitionAnimation(Engine::CanvasGroup* group, float hiddenAlpha, float shownAlpha, float showSeconds,
                            float hideSeconds, Engine::Ease easing);

    void Show() override;
    void ShowInstant() override;
    void Revert() override;
    void RevertInstant() override;
    void Stop() override;

    Engine::CanvasGroup* Getgroup() const { return targetCanvasGroup.Get(); }
    float GethiddenAlpha() const { return startAlpha; }
    float GetshownAlpha() const { return exitAlpha; }

private:
    void FadeTo(float alpha, float duration);
    void SetTouches(bool on);

    Engine::Ref<Engine::CanvasGroup> targetCanvasGroup;
    float startAlpha;
    float exitAlpha;
    float showDuration;
    float hideDuration;
    Engine::Ease ease;
    Engine::Tween tween;
};

} // namespace Quelt::UI::Animations
