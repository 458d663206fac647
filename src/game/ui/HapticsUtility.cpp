/*
 * Plays one clip under a temporarily swapped fallback preset.
 */
#include "game/ui/HapticsUtility.hpp"

#include "engine/haptics/Haptics.hpp"

namespace Quelt {

void HapticsUtility::Play(const Engine::HapticClip& clip, Engine::HapticPreset fallbackPreset) {
    // Read before the overwrite, because the setting is shared beyond this call.
    const Engine::HapticPreset previous = Engine::Haptics::FallbackPreset();
    Engine::Haptics::SetFallbackPreset(fallbackPreset);
    Engine::Haptics::PlayClip(clip);
    Engine::Haptics::SetFallbackPreset(previous);
}

} // namespace Quelt
