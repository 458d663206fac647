/*
 * Simulates and draws a particle effect described by settings. OnFrame hands a time step to
 * Simulate, which ages and moves the particles, removes the expired, emits new ones by rate and by
 * burst, and runs the stop action once playing has ended and no particle is left. PlaySelf resets
 * the clock, emission debt and burst index that Simulate advances, but the random state carries on
 * from one play to the next. Drawing only reads the particles, either from Draw or from the
 * InterfaceParticles that claimed the system.
 */
#include "engine/fx/ParticleSystem.hpp"

#include "engine/fx/InterfaceParticles.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/time/Time.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/InterfaceTree.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Systems without a seed of their own take the next of this sequence, so runs repeat exactly.
std::uint32_t NextSeed() {
    static std::uint32_t counter = 0;
    ++counter;
    // The multiplier is odd, so seeds do not repeat until the counter wraps.
    return counter * 0x9E3779B9U + 0x7F4A7C15U;
}

// Keeps a NaN or infinite setting from spreading into positions and clocks.
float Finite(float value, float fallback) {
    return std::isfinite(value) ? value : fallback;
}

} // namespace

template <class Action> void ParticleSystem::ForEachSystem(bool withChildren, Action action) {
    if (!withChildren) {
        action(*this);
        return;
    }
    for (ParticleSystem* system : GetSceneObject().GetComponentsInChildren<ParticleSystem>(true)) {
        action(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForEachSystem(withChildren, [behavior](ParticleSystem& system) { system.StopSelf(behavior); });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEachSystem(withChildren, [](ParticleSystem& system) { system.particles->clear(); });
}

void ParticleSystem::PlaySelf() {
    State& s = *state;
    // Zero marks an unseeded generator; xorshift could never leave that state.
    if (s.random == 0) {
        s.random = settings.randomSeed != 0 ? settings.randomSeed : NextSeed();
    }
    if (s.playing) {
        return; // playing already: carries on
    }
    s.playing = true;
    // Arms the stop action, which then runs at most once for this play.
    s.stopPending = true;
    // The delay is negative time: a startDelay of 0.5 starts the clock at -0.5, and emission waits
    // until it reaches zero.
    s.time = -std::max(Finite(settings.startDelay, 0.0f), 0.0f);
    s.emissionDebt = 0.0f;
    s.nextBurst = 0;
    // Simulate walks the bursts with one index and halts at the first not yet due, so they must be
    // in time order.
    std::sort(settings.bursts.begin(), settings.bursts.end(),
              [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    // stopPending stays set, so the stop action still runs in the next Simulate that finds no
    // particles left.
    state->playing = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
        particles->clear();
    }
}

void ParticleSystem::Emit(int count) {
    // Emit also works on a system that was never played, so it may have to seed the generator
    // itself.
    if (state->random == 0) {
        state->random = settings.randomSeed != 0 ? settings.randomSeed : NextSeed();
    }
    EmitAt(EmitterPosition(), count);
}

Vector2 ParticleSystem::EmitterPosition() const {
    const SceneObject& object = GetSceneObject();
    if (const auto* rect = object.GetComponent<InterfaceRect>()) {
        return rect->GetWorldPosition();
    }
    return (InterfaceTree::ParentWorld(object) * InterfaceRect::PlacementOf(object)).Apply({0.0f, 0.0f});
}

float ParticleSystem::Random01() {
    // xorshift32: small, fast and the same on every machine.
    std::uint32_t x = state->random;
    x ^= x << 13U;
    x ^= x >> 17U;
    x ^= x << 5U;
    state->random = x;
    // The upper 24 bits fit a float exactly, so the result is at least 0 and always below 1.
    return static_cast<float>(x >> 8U) / static_cast<float>(1U << 24U);
}

float ParticleSystem::Pick(const FloatRange& range) {
    // A number is drawn even when the bounds are equal, so the count of draws per particle stays
    // the same.
    const float t = Random01();
    return Finite(range.min + (range.max - range.min) * t, 0.0f);
}

void ParticleSystem::EmitAt(Vector2 origin, int count) {
    // Room is negative if maxParticles was lowered below the number already out; the next line
    // then emits none. With a limit of 500 and 495 out, a request for 10 gives 5.
    const int room = std::max(settings.maxParticles, 0) - static_cast<int>(particles->size());
    const int n = std::clamp(count, 0, std::max(room, 0));
    constexpr float DegreesToRadians = std::numbers::pi_v<float> / 180.0f;
    for (int i = 0; i < n; ++i) {
        Particle particle;
        const float spawnAngle = Random01() * 2.0f * std::numbers::pi_v<float>;
        // The square root spreads particles evenly over the circle's area instead of crowding the
        // centre: a draw of 0.25 lands at half the radius.
        const float spawnDistance = std::max(Finite(settings.radius, 0.0f), 0.0f) * std::sqrt(Random01());
        particle.position = origin + Vector2(std::cos(spawnAngle), std::sin(spawnAngle)) * spawnDistance;
        // Spread is centred on the direction: 90 with a spread of 60 gives headings from 60 up to
        // 120 degrees.
        const float heading =
            (Finite(settings.direction, 90.0f) + (Random01() - 0.5f) * Finite(settings.spread, 0.0f)) *
            DegreesToRadians;
        particle.velocity = Vector2(std::cos(heading), std::sin(heading)) * Pick(settings.speed);
        // The lower bound keeps DrawParticles from dividing by zero.
        particle.lifetime = std::max(Pick(settings.lifetime), 1e-3f);
        particle.size = std::max(Pick(settings.size), 0.0f);
        particle.rotation = Pick(settings.rotation);
        particle.angularVelocity = Pick(settings.angularVelocity);
        const float pick = Random01();
        const auto& palette = settings.startColorPalette;
        // With three colours a pick of 0.5 gives 1.5, so index 1. The min guards against the
        // product rounding up to the palette's size.
        particle.color = palette.empty()
                             ? Color::Lerp(settings.startColorA, settings.startColorB, pick)
                             : palette[std::min(static_cast<std::size_t>(pick * static_cast<float>(palette.size())),
                                                palette.size() - 1)];
        particles->push_back(particle);
    }
}

void ParticleSystem::Simulate(float deltaSeconds) {
    // A long stall counts as one second at most, and a negative or non-finite step as none.
    const float dt = std::clamp(Finite(deltaSeconds, 0.0f), 0.0f, 1.0f);
    // The particles already out age and move.
    auto& list = *particles;
    const float gravity = Finite(settings.gravity, 0.0f);
    // A drag of 2 over 0.1 seconds keeps 0.8 of the velocity; the clamp stops strong drag from
    // reversing it.
    const float keep = std::clamp(1.0f - Finite(settings.drag, 0.0f) * dt, 0.0f, 1.0f);
    for (Particle& particle : list) {
        particle.age += dt;
        particle.velocity.y -= gravity * dt;
        particle.velocity *= keep;
        particle.position += particle.velocity * dt;
        particle.rotation += particle.angularVelocity * dt;
    }
    // Expired particles go before emission, so their places count as room for new ones.
    std::erase_if(list, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    State& s = *state;
    if (s.playing) {
        const float duration = std::max(Finite(settings.duration, 0.0f), 1e-3f);
        const float from = s.time;
        float to = from + dt;
        const Vector2 origin = EmitterPosition();
        if (to >= 0.0f && settings.emissionEnabled) {
            // Only the part of the step inside the cycle emits: from -0.02 to 0.03 counts as 0.03
            // seconds.
            const float emittingTime = std::min(to, duration) - std::max(from, 0.0f);
            if (emittingTime > 0.0f) {
                s.emissionDebt += std::max(Finite(settings.rateOverTime, 0.0f), 0.0f) * emittingTime;
                // The fraction is carried over: at 10 per second and steps of 0.016 the debt grows
                // by 0.16, so the seventh step emits one particle and keeps 0.12. The cap keeps
                // the conversion to int in range.
                const float whole = std::floor(std::min(s.emissionDebt, 100000.0f));
                s.emissionDebt -= whole;
                EmitAt(origin, static_cast<int>(whole));
            }
        }
        // Bursts due by the end of this step (those of a cycle that passed while emission was off are skipped).
        while (s.nextBurst < settings.bursts.size() && settings.bursts[s.nextBurst].time <= std::min(to, duration)) {
            if (to >= 0.0f && settings.emissionEnabled) {
                EmitAt(origin, settings.bursts[s.nextBurst].count);
            }
            ++s.nextBurst;
        }
        if (to >= duration) {
            if (settings.looping) {
                // The overshoot is kept so that loops do not drift: 1.05 in a cycle of 1 becomes
                // 0.05. A burst at 0.02 still fires in the next step, since the index restarts and
                // the test has no lower bound.
                to = std::fmod(to, duration);
                s.nextBurst = 0;
            } else {
                s.playing = false;
                to = duration;
            }
        }
        s.time = to;
    }
    if (s.stopPending && !s.playing && list.empty()) {
        // Cleared before the action, so a handler that calls Play can arm it again.
        s.stopPending = false;
        RunStopAction();
    }
}

void ParticleSystem::RunStopAction() {
    switch (settings.stopAction) {
    case ParticleStopAction::None:
        return;
    case ParticleStopAction::Disable:
        GetSceneObject().SetActive(false);
        return;
    case ParticleStopAction::Destroy:
        GetSceneObject().Destroy();
        return;
    case ParticleStopAction::Callback:
        stopped->Raise();
        return;
    }
}

void ParticleSystem::OnEnable() {
    if (settings.playOnAwake) {
        PlaySelf();
    }
}

void ParticleSystem::OnFrame() {
    Simulate(settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Draw(GraphicDrawContext& context) const {
    // A claimed system is drawn by its InterfaceParticles; drawing here too would show it twice.
    if (renderedBy->Get() == nullptr) {
        DrawParticles(context);
    }
}

void ParticleSystem::SetRenderedBy(InterfaceParticles* renderer) {
    renderedBy = Ref<InterfaceParticles>(renderer);
}

void ParticleSystem::DrawParticles(GraphicDrawContext& context) const {
    const float lifeStartSize = Finite(settings.sizeOverLifeStart, 1.0f);
    const float lifeEndSize = Finite(settings.sizeOverLifeEnd, 1.0f);
    for (const Particle& particle : *particles) {
        const float t = std::clamp(particle.age / particle.lifetime, 0.0f, 1.0f);
        const Color over = Color::Lerp(settings.colorOverLifeStart, settings.colorOverLifeEnd, t);
        const Color color{particle.color.r * over.r, particle.color.g * over.g, particle.color.b * over.b,
                          particle.color.a * over.a * context.alpha};
        // With size 16 and a blend from 1 to 0.5, a particle halfway through its life is drawn at
        // 12.
        const float size = particle.size * (lifeStartSize + (lifeEndSize - lifeStartSize) * t);
        if (color.a <= 0.0f || size <= 0.0f) {
            continue;
        }
        // Canvas space is y up; the draw list is y down.
        const Vector2 centre{particle.position.x, context.canvasHeight - particle.position.y};
        if (settings.sprite == nullptr) {
            context.list.FillCircle(centre, size * 0.5f, color);
            continue;
        }
        // The rectangle starts at its corner, so half the size is taken off the centre.
        DrawCommand& command = context.list.DrawSprite(
            settings.sprite, {centre.x - size * 0.5f, centre.y - size * 0.5f, size, size}, color);
        command.rotation = particle.rotation;
    }
}

} // namespace Engine
