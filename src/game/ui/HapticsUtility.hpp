#pragma once

#include "engine/haptics/HapticClip.hpp"
#include "engine/haptics/HapticPreset.hpp"

namespace Quelt {

class HapticsUtility {
public:
    // Plays the clip with this fallback preset for devices without clips; the previous fallback stays afterwards.
    static void Play(const Engine::HapticClip& clip, Engine::HapticPreset fallbackPreset);
};

} // namespace Quelt
