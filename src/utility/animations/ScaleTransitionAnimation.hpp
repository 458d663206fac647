/*
 * Declares a reversible scale whose two end values are passed in ready made, so the object never
 * reads the rectangle's scale itself; EntryAnimation works them out and makes a new instance for
 * each accepted show or hide.
 */
#pragma once

#include "engine/math/Vector3.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "utility/animations/ITransitionAnimation.hpp"

namespace Quelt::UI::Animations {

// Scales a rectangle between hiddenScale (hidden) and shownScale (shown) on the real-time clock.
class ScaleTransitionAnimation : public ITransitionAnimation {
public:
    ScaleTransitionAnimation(Engine::InterfaceRect* target, Engine::Vector3 hiddenScale, Engine::Vector3 shownScale,
                             float showSeconds, float hideSeconds, Engine::Ease easing);

    void Show() override;
    void ShowInstant() override;
    void Revert() override;
    void RevertInstant() override;
    void Stop() override;

    Engine::Vector3 GethiddenScale() const { return startScale; }
    Engine::Vector3 GetshownScale() const { return exitScale; }

private:
    void ScaleTo(Engine::Vector3 scale, float duration);
    void Set(Engine::Vector3 scale);

    Engine::Ref<Engine::InterfaceRect> rect;
    // The hidden end, whichever way the animation runs: Revert goes to startScale and Show to
    // exitScale.
    Engine::Vector3 startScale;
    Engine::Vector3 exitScale;
    float showDuration;
    float hideDuration;
    Engine::Ease ease;
    Engine::Tween tween;
};

} // namespace Quelt::UI::Animations
