/*
 * Moves its one particle system onto the target and plays it; without a system it does nothing.
 */
#include "game/ui/BuyParticlesSpawner.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Quelt {

void BuyParticlesSpawner::Play(const Engine::InterfaceRect& target) {
    if (!particleSystem) {
        return;
    }
    particleSystem->GetSceneObject().SetPosition(target.GetSceneObject().GetPosition());
    particleSystem->Play();
}

} // namespace Quelt
