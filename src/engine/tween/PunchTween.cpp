/*
 * Moves a vector along a decaying sine around the origin read in OnStart. Each ApplyProgress call
 * computes the offset from that origin, so errors do not build up between frames.
 */
#include "engine/tween/PunchTween.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

PunchTween::PunchTween(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punchOffset,
                       int vibrations, float elasticityFactor)
    : getter(std::move(get)), setter(std::move(set)), punch(punchOffset), vibrato(std::max(1, vibrations)),
      elasticity(std::isfinite(elasticityFactor) ? std::clamp(elasticityFactor, 0.0f, 1.0f) : 1.0f) {}

void PunchTween::OnStart() {
    if (getter) {
        origin = getter();
    }
}

void PunchTween::ApplyProgress(float progress) {
    if (!setter) {
        return;
    }
    // Writes the origin itself, free of any rounding left in the sine.
    if (progress >= 1.0f) {
        setter(origin);
        return;
    }
    // With vibrato 2, progress 0.25 gives wave 1 and an offset of 0.75 * punch.
    float wave = std::sin(progress * static_cast<float>(vibrato) * std::numbers::pi_v<float>);
    if (wave < 0.0f) {
        wave *= elasticity;
    }
    setter(origin + punch * (wave * (1.0f - progress)));
}

void PunchTween::ReleaseFunctions() {
    getter = nullptr;
    setter = nullptr;
}

} // namespace Engine
