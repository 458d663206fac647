#pragma once

#include "engine/fx/ParticleSystem.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/ui/InterfaceRect.hpp"

namespace Quelt {

// Plays the bought-item burst where a button is.
class BuyParticlesSpawner : public Engine::Component {
public:
    Engine::Ref<Engine::ParticleSystem> particleSystem;

    void Play(const Engine::InterfaceRect& target);
};

} // namespace Quelt
