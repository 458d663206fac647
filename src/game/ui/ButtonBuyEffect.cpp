/*
 * Plays the purchase feedback on a button, starting the punch over when purchases follow quickly.
 */
#include "game/ui/ButtonBuyEffect.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/tween/Tweens.hpp"

namespace Quelt {

ButtonBuyEffect::ButtonBuyEffect(BuyParticlesSpawner* spawner, Engine::InterfaceRect* rect)
    : buyParticlesSpawner(spawner), button(rect) {}

void ButtonBuyEffect::Show() {
    if (!button) {
        return;
    }
    if (buyParticlesSpawner) {
        buyParticlesSpawner->Play(*button);
    }
    // Ends a punch still running and restores full size, or the next would start from a
    // half-scaled button.
    buttonPunchTween.Kill();
    button->SetLocalScale({1.0f, 1.0f, 1.0f});
    buttonPunchTween =
        Engine::Tweens::PunchScale(button->GetSceneObject(), {0.2f, 0.2f, 0.2f}, 0.3f, 10, 1.0f).SetRealTime();
}

} // namespace Quelt
