#pragma once

#include "engine/haptics/HapticPreset.hpp"

#include <cstdint>

namespace Engine {

// How a game controller's two motors render one preset: the heavy low-frequency motor, the light
// high-frequency one, and how long they run.
struct RumblePattern {
    std::uint16_t lowFrequency = 0;
    std::uint16_t highFrequency = 0;
    std::uint32_t milliseconds = 0;

    bool operator==(const RumblePattern&) const = default;

    static RumblePattern ForPreset(HapticPreset preset);
};

} // namespace Engine
