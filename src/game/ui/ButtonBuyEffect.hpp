#pragma once

#include "engine/scene/Ref.hpp"
#include "engine/tween/Tween.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "game/ui/BuyParticlesSpawner.hpp"

namespace Quelt {

// The feedback of a shop button when something was bought: a burst and a punch of its scale.
class ButtonBuyEffect {
public:
    ButtonBuyEffect(BuyParticlesSpawner* buyParticlesSpawner, Engine::InterfaceRect* button);

    void Show();

private:
    Engine::Ref<BuyParticlesSpawner> buyParticlesSpawner;
    Engine::Ref<Engine::InterfaceRect> button;
    Engine::Tween buttonPunchTween;
};

} // namespace Quelt
