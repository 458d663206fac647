/*
 * Plays the one haptic preset that UIConfig holds for button feedback.
 */
#include "game/ui/HapticButtonFeedback.hpp"

#include "engine/haptics/Haptics.hpp"
#include "game/config/UIConfig.hpp"

namespace Quelt {

void HapticButtonFeedback::Play() {
    Engine::Haptics::PlayPreset(UIConfig::ButtonHapticPreset);
}

} // namespace Quelt
