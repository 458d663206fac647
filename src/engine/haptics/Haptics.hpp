#pragma once

#include "engine/haptics/HapticClip.hpp"
#include "engine/haptics/HapticPreset.hpp"
#include "engine/haptics/IHapticsBackend.hpp"

#include <memory>

namespace Engine {

// The game's haptic feedback. Class-wide state: the on/off switch, the fallback preset and the
// back-end outlive any scene, so a scene reload keeps the player's choice.
class Haptics {
public:
    // Plays the preset unless haptics are switched off.
    static void PlayPreset(HapticPreset preset);
    // Plays the clip, or the fallback preset where the device cannot play clips; nothing when switched off.
    static void PlayClip(const HapticClip& clip);

    static HapticPreset FallbackPreset();
    static void SetFallbackPreset(HapticPreset preset);

    // The global switch (on at start); the settings toggle and the save document read and write it.
    static bool Enabled();
    static void SetEnabled(bool enabled);

    // The device in use; the desktop back-end until another is set. Returns the previous one.
    static std::unique_ptr<IHapticsBackend> SetBackend(std::unique_ptr<IHapticsBackend> backend);
    static IHapticsBackend& Backend();
};

} // namespace Engine
