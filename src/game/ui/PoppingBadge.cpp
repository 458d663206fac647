/*
 * Shows and hides a badge by tweening its scale between 0 and 1.
 */
#include "game/ui/PoppingBadge.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"

namespace Quelt {

void PoppingBadge::OnCreate() {
    GetSceneObject().SetLocalScale({0.0f, 0.0f, 0.0f});
}

void PoppingBadge::Show() {
    ScaleTo(1.0f);
}

void PoppingBadge::Hide() {
    ScaleTo(0.0f);
}

void PoppingBadge::ScaleTo(float scale) {
    // Stops the running tween first; otherwise a Hide during a Show would leave two tweens setting
    // the same scale.
    statusWarningTween->Kill();
    *statusWarningTween =
        Engine::Tweens::LocalScale(GetSceneObject(), scale, PopDuration).SetEase(Engine::Ease::OutCubic).SetRealTime();
}

} // namespace Quelt
