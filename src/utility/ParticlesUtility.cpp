/*
 * Stateless static wrappers that pass each setting straight to the given particle system.
 */
#include "utility/ParticlesUtility.hpp"

namespace Quelt::Utility {

void ParticlesUtility::SetStopAction(Engine::ParticleSystem& particleSystem, Engine::ParticleStopAction stopAction) {
    particleSystem.SetStopAction(stopAction);
}

void ParticlesUtility::DisableEmission(Engine::ParticleSystem& particleSystem) {
    // Only the emission flag changes; no stop or clear is requested for particles already alive.
    particleSystem.SetEmissionEnabled(false);
}

void ParticlesUtility::EnableEmission(Engine::ParticleSystem& particleSystem) {
    particleSystem.SetEmissionEnabled(true);
}

} // namespace Quelt::Utility
