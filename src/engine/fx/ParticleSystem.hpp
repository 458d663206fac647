#pragma once

#include "engine/events/Event.hpp"
#include "engine/fx/ParticleSettings.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/InterfaceDrawable.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

class InterfaceParticles;

// A particle effect of the interface: emits from its object's position (continuously and in bursts),
// moves the particles in canvas space and draws them in the object's place in the tree. Play, Stop and Clear
// reach the systems of the child objects too unless asked not to. Once stopped with no particle left it
// runs its stop action: nothing, switch its object off, destroy its object, or raise OnStopped.
//
// A clone copies the settings and starts with no particles and not playing.
class ParticleSystem : public Component, public IInterfaceDrawable {
public:
    struct Particle {
        Vector2 position; // canvas units, y up
        Vector2 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        float rotation = 0.0f;
        float angularVelocity = 0.0f;
        Color color;
    };

    ParticleSystem() = default;
    explicit ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {}
    ParticleSystem(const ParticleSystem&) = default;

    ParticleSettings& Settings() { return settings; }
    const ParticleSettings& Settings() const { return settings; }

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Emits particles at once, playing or not.
    void Emit(int count);

    // Started and not yet stopped (emitting, or waiting out its start delay).
    bool IsPlaying() const { return state->playing; }
    bool IsEmitting() const { return state->playing && settings.emissionEnabled; }
    // Playing, or particles still out.
    bool IsAlive() const { return state->playing || !particles->empty(); }
    std::size_t ParticleCount() const { return particles->size(); }
    const std::vector<Particle>& Particles() const { return *particles; }
    // Seconds into the current cycle.
    float Time() const { return state->time; }

    void SetEmissionEnabled(bool enabled) { settings.emissionEnabled = enabled; }
    bool IsEmissionEnabled() const { return settings.emissionEnabled; }
    void SetStopAction(ParticleStopAction action) { settings.stopAction = action; }
    ParticleStopAction GetStopAction() const { return settings.stopAction; }

    // Raised when the system stops with the Callback stop action.
    Event<>& OnStopped() { return *stopped; }

    // Advances the effect (the frame does it with its delta time; tests call it directly).
    void Simulate(float deltaSeconds);

    // Draws the particles in the object's place, unless an InterfaceParticles above draws them.
    void Draw(GraphicDrawContext& context) const override;
    void DrawParticles(GraphicDrawContext& context) const;
    // The renderer that draws this system in its stead (InterfaceParticles sets it).
    void SetRenderedBy(InterfaceParticles* renderer);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    struct State {
        bool playing = false;
        // Set by Play: the stop action is due once the system has stopped and its particles are gone.
        bool stopPending = false;
        float time = 0.0f;
        float emissionDebt = 0.0f;
        std::size_t nextBurst = 0;
        std::uint32_t random = 0;
    };

    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    template <class Action> void ForEachSystem(bool withChildren, Action action);
    void EmitAt(Vector2 origin, int count);
    Vector2 EmitterPosition() const;
    float Random01();
    float Pick(const FloatRange& range);
    void RunStopAction();

    ParticleSettings settings;
    RuntimeField<std::vector<Particle>> particles;
    RuntimeField<State> state;
    RuntimeField<Event<>> stopped;
    RuntimeField<Ref<InterfaceParticles>> renderedBy;
};

} // namespace Engine
