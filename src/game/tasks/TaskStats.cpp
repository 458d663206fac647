/*
 * Finds a stat by ID, going through the gameplay's stats in order and filling unset ones from the
 * configuration.
 */
#include "game/tasks/TaskStats.hpp"

#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

const CharacterStat* FindGameplayStat(const Gameplay& gameplay, const GameConfiguration& configuration,
                                      std::string_view id) {
    const std::vector<const CharacterStat*> stats = gameplay.AllStats();
    const auto configured = configuration.AllCharacterStats();
    for (std::size_t i = 0; i < stats.size(); ++i) {
        // The fallback is taken by position: an unset stat 2 becomes configured stat 2, or is
        // skipped if the configuration has fewer.
        const CharacterStat* stat = stats[i] != nullptr ? stats[i] : i < configured.size() ? configured[i] : nullptr;
        if (stat != nullptr && stat->ID == id) {
            return stat;
        }
    }
    return nullptr;
}

} // namespace Quelt
