#pragma once

#include "game/data/CharacterStat.hpp"
#include "game/unlocks/IUnlockRequirement.hpp"

namespace Quelt {

// A character stat must stand at least at minimalValue. Always part of the lists, also at 0,
// where it is always met and adds no line.
class StatUnlockRequirement final : public IUnlockRequirement {
public:
    // The stat is one of the rules object's five stat assets, which outlive every list.
    StatUnlockRequirement(const CharacterStat& stat, int minimalValue) : stat(&stat), minimalValue(minimalValue) {}

    bool IsMet(Gameplay& gameplay) const override;
    std::string GetNotificationText() const override;
    std::optional<std::string> GetListItemText() const override;

private:
    const CharacterStat* stat;
    int minimalValue;
};

} // namespace Quelt
