#pragma once

#include "engine/math/Color.hpp"
#include "engine/render/Sprite.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

// What a particle system does once it has stopped and its last particle is gone.
enum class ParticleStopAction : std::uint8_t { None, Disable, Destroy, Callback };

// How Stop treats the particles already out: let them live their lives, or remove them at once.
enum class ParticleStopBehavior : std::uint8_t { StopEmitting, StopEmittingAndClear };

// A value picked at random between two bounds for each particle (equal bounds: a constant).
struct FloatRange {
    float min = 0.0f;
    float max = 0.0f;

    constexpr FloatRange() = default;
    constexpr FloatRange(float value) : min(value), max(value) {}
    constexpr FloatRange(float low, float high) : min(low), max(high) {}
    bool operator==(const FloatRange&) const = default;
};

struct ParticleBurst {
    float time = 0.0f; // seconds into the cycle
    int count = 10;
    bool operator==(const ParticleBurst&) const = default;
};

// The authored description of an effect. Distances are canvas units, angles degrees, times seconds.
struct ParticleSettings {
    // --- main ---
    float duration = 1.0f;
    bool looping = false;
    float startDelay = 0.0f;
    FloatRange lifetime{1.0f};
    FloatRange speed{150.0f};
    FloatRange size{16.0f};
    FloatRange rotation{0.0f};
    FloatRange angularVelocity{0.0f};
    // Each particle takes a colour between these two.
    Color startColorA = Color::White();
    Color startColorB = Color::White();
    // When not empty, each particle takes one of these instead (confetti).
    std::vector<Color> startColorPalette;
    // Pulls particles towards the bottom of the screen.
    float gravity = 0.0f;
    // The share of speed lost per second (0: none).
    float drag = 0.0f;
    int maxParticles = 500;
    bool playOnAwake = true;
    // Interface effects follow the real clock, unaffected by the game's time scale.
    bool useUnscaledTime = true;
    // 0: a seed of its own for each system.
    std::uint32_t randomSeed = 0;

    // --- emission ---
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;

    // --- shape: a cone of directions around direction (90 = up), spread wide, from within a circle ---
    float direction = 90.0f;
    float spread = 360.0f;
    float radius = 0.0f;

    // --- over the lifetime: the colour and the size are multiplied by a blend from start to end ---
    Color colorOverLifeStart = Color::White();
    Color colorOverLifeEnd = Color::White();
    float sizeOverLifeStart = 1.0f;
    float sizeOverLifeEnd = 1.0f;

    ParticleStopAction stopAction = ParticleStopAction::None;
    // The picture of a particle; none draws soft round dots.
    SpritePtr sprite;
};

} // namespace Engine
