/*
 * Checks a list of degree requirements against the degrees held in the game state, and words the
 * same list for display. IsMet stops at the first entry that falls short. Both text methods go
 * through JoinLines and differ only in the prefix they pass.
 */
#include "game/unlocks/EducationsUnlockRequirement.hpp"

#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

bool EducationsUnlockRequirement::IsMet(Gameplay& gameplay) const {
    const GameState& state = gameplay.GameState();
    for (const EducationRequirement& requirement : educationRequirements) {
        // A requirement naming no education (a bad data row) holds no degrees.
        const int held = requirement.Education ? state.EducationsDegreeLevels.GetValue(requirement.Education) : 0;
        // The level is a minimum: holding 2 meets a required 1, while holding 1 fails a required
        // 2.
        if (held < requirement.DegreeLevel) {
            return false;
        }
    }
    return true;
}

std::string EducationsUnlockRequirement::GetNotificationText() const {
    return JoinLines("");
}

std::optional<std::string> EducationsUnlockRequirement::GetListItemText() const {
    return JoinLines("Requires ");
}

std::string EducationsUnlockRequirement::JoinLines(const std::string& prefix) const {
    std::string text;
    for (const EducationRequirement& requirement : educationRequirements) {
        // The break goes in front of every entry but the first, so two entries give one break and
        // no trailing one; an empty list gives an empty string.
        if (!text.empty()) {
            text += "\n";
        }
        const std::string name = requirement.Education ? requirement.Education->Name : std::string("?");
        text += prefix + gameConfiguration->GetEducationDegreeTitle(requirement.DegreeLevel) + " in " + name;
    }
    return text;
}

} // namespace Quelt
