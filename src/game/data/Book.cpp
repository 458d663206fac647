/*
 * Builds a book's description from its five stat rewards; each stat name serves as both the
 * visible label and the sprite name.
 */
#include "game/data/Book.hpp"

#include <utility>

namespace Quelt {

std::string Book::GetDescription() const {
    const std::pair<const char*, int> rewards[] = {{"Vitality", RewardedVitality},
                                                   {"Stamina", RewardedStamina},
                                                   {"Resilience", RewardedResilience},
                                                   {"Intelligence", RewardedIntelligence},
                                                   {"Charisma", RewardedCharisma}};
    std::string description;
    for (const auto& [stat, reward] : rewards) {
        // Zero and negative rewards add no line. Each line ends with a newline, so the text does
        // too.
        if (reward > 0) {
            description += std::string("Increases ") + stat + " by <nobr>" + std::to_string(reward) +
                           " <sprite name=\"" + stat + "\"></nobr>\n";
        }
    }
    return description;
}

} // namespace Quelt
