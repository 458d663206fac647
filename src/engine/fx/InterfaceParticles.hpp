#pragma once

#include "engine/fx/ParticleSystem.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/InterfaceDrawable.hpp"

#include <vector>

namespace Engine {

// Draws the particle systems of its object and of the objects below it together, in its own place in the
// drawing order (so an effect can sit above or below the widgets it belongs with). It gathers them when it is
// created and on Refresh: a system copied in later draws in its own place until the next Refresh.
class InterfaceParticles : public Component, public IInterfaceDrawable {
public:
    InterfaceParticles() = default;
    InterfaceParticles(const InterfaceParticles&) = default;

    // Gathers the systems below again, inactive ones included.
    void Refresh();
    std::size_t SystemCount() const { return systems->size(); }

    void Draw(GraphicDrawContext& context) const override;

protected:
    void OnCreate() override { Refresh(); }
    void OnDestroy() override;

private:
    RuntimeField<std::vector<Ref<ParticleSystem>>> systems;
};

} // namespace Engine
