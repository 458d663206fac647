#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "utility/animations/ITransitionAnimation.hpp"

namespace Quelt::UI::Animations {

// Grows a rectangle's size delta by targetSizeDelta (shown) and back to the size delta it had when the
// animation was made (hidden), on the real-time clock. The instant show reaches the same end state as the
// animated one.
class RectDeltaSizeAnimation : public ITransitionAnimation {
public:
    RectDeltaSizeAnimation(Engine::InterfaceRect* rect, Engine::Vector2 targetSizeDelta, float duration,
                           Engine::Ease ease);

    void Show() override;
    void ShowInstant() override;
    void Revert() override;
    void RevertInstant() override;
    void Stop() override;

    Engine::Vector2 GetOriginalSize() const { return originalSize; }

private:
    void AnimateTo(Engine::Vector2 size);
    void Set(Engine::Vector2 size);

    Engine::Ref<Engine::InterfaceRect> rect;
    Engine::Vector2 targetSizeDelta;
    float duration;
    Engine::Ease ease;
    Engine::Vector2 originalSize;
    Engine::Tween tween;
};

} // namespace Quelt::UI::Animations
