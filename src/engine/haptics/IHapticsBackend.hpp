#pragma once

#include "engine/haptics/HapticClip.hpp"
#include "engine/haptics/HapticPreset.hpp"

namespace Engine {

// A device that gives haptic feedback. Haptics decides what to play (switch, fallback); the back-end plays it.
class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;

    virtual void PlayPreset(HapticPreset preset) = 0;
    // Whether PlayClip works; without it, Haptics plays the fallback preset for a clip.
    virtual bool SupportsClips() const = 0;
    virtual void PlayClip(const HapticClip& clip) = 0;
};

} // namespace Engine
