/*
 * Compares a level with an inclusive minimum: 5 is met at 5 but not at 4.
 */
#include "game/unlocks/LevelUnlockRequirement.hpp"

#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

bool LevelUnlockRequirement::IsMet(Gameplay& gameplay) const {
    // Presence is tested, not the value, so a fixed level of 0 is still used.
    const int level = currentLevel ? *currentLevel : gameplay.GameState().Level;
    return level >= minimalLevel;
}

std::string LevelUnlockRequirement::GetNotificationText() const {
    return "Level " + std::to_string(minimalLevel);
}

} // namespace Quelt
