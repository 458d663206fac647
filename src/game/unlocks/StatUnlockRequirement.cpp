#include "game/unlocks/StatUnlockRequirement.hpp"

#include "game/gameplay/Gameplay.hpp"

namespace Quelt {

bool StatUnlockRequirement::IsMet(Gameplay& gameplay) const {
    const GameState::CharacterStatValue* value = gameplay.GetStatValue(stat);
    // A stat that is not one of the character's five has no value: only a requirement of 0
    // or less is met.
    return (value ? value->Value : 0) >= minimalValue;
}

std::string StatUnlockRequirement::GetNotificationText() const {
    return std::to_string(minimalValue) + " " + stat->Name;
}

std::optional<std::string> StatUnlockRequirement::GetListItemText() const {
    if (minimalValue <= 0) {
        return std::nullopt;
    }
    return "Requires " + std::to_string(minimalValue) + "<sprite name=" + stat->TextSpriteSheetGlyphName + "> " +
           stat->Abbreviation;
}

} // namespace Quelt
