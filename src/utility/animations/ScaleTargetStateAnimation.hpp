#pragma once

#include "engine/math/Vector3.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/tween/Tween.hpp"
#include "utility/animations/ITargetStateAnimation.hpp"

namespace Quelt::UI::Animations {

// Scales an object to one scale. Unlike the other interface animations it follows the game clock (and so
// the time scale).
class ScaleTargetStateAnimation : public ITargetStateAnimation {
public:
    ScaleTargetStateAnimation(Engine::SceneObject* transform, Engine::Vector3 targetScale, float duration,
                              Engine::Ease ease);

    void Play() override;
    void ShowEndState() override;
    void Stop() override;

private:
    Engine::Ref<Engine::SceneObject> transform;
    Engine::Vector3 targetScale;
    float duration;
    Engine::Ease ease;
    Engine::Tween tween;
};

} // namespace Quelt::UI::Animations
