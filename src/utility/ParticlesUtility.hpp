#pragma once

#include "engine/fx/ParticleSystem.hpp"

namespace Quelt::Utility {

// Small switches of a particle system for the screens.
class ParticlesUtility {
public:
    // What the system does when it stops: none, disable, destroy or callback.
    static void SetStopAction(Engine::ParticleSystem& particleSystem, Engine::ParticleStopAction stopAction);
    static void DisableEmission(Engine::ParticleSystem& particleSystem);
    static void EnableEmission(Engine::ParticleSystem& particleSystem);
};

} // namespace Quelt::Utility
