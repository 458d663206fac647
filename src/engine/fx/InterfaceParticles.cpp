/*
 * Takes over the drawing of the particle systems at and below its object. Refresh claims each one
 * through SetRenderedBy, which stops it drawing itself, and OnDestroy gives the claims back.
 */
#include "engine/fx/InterfaceParticles.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Engine {

void InterfaceParticles::Refresh() {
    // Old claims are dropped first, so a system that has since left this subtree draws itself
    // again.
    for (const Ref<ParticleSystem>& system : *systems) {
        if (ParticleSystem* live = system.Get()) {
            live->SetRenderedBy(nullptr);
        }
    }
    systems->clear();
    for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true)) {
        system->SetRenderedBy(this);
        systems->emplace_back(system);
    }
}

void InterfaceParticles::OnDestroy() {
    for (const Ref<ParticleSystem>& system : *systems) {
        if (ParticleSystem* live = system.Get()) {
            live->SetRenderedBy(nullptr);
        }
    }
    systems->clear();
}

void InterfaceParticles::Draw(GraphicDrawContext& context) const {
    for (const Ref<ParticleSystem>& system : *systems) {
        const ParticleSystem* live = system.Get();
        if (live != nullptr && live->IsActiveAndEnabled()) {
            live->DrawParticles(context);
        }
    }
}

} // namespace Engine
