#pragma once

#include <string>
#include <vector>

namespace Engine {

// One pulse of a haptic clip: when it starts, how long it lasts and how strong it is (0..1).
struct HapticPulse {
    float time = 0.0f;
    float duration = 0.0f;
    float intensity = 1.0f;
    float sharpness = 0.5f;

    bool operator==(const HapticPulse&) const = default;
};

// An authored haptic pattern. Devices that cannot play clips play the fallback preset instead.
struct HapticClip {
    std::string name;
    std::vector<HapticPulse> pulses;

    // Seconds from the first pulse's start to the last pulse's end; 0 for an empty clip.
    float Duration() const;
};

} // namespace Engine
