#pragma once

#include "game/unlocks/IUnlockRequirement.hpp"

#include <optional>

namespace Quelt {

// The character's level must be at least minimalLevel. Built with a fixed currentLevel it
// judges that level instead of the live one (the level-up popup compares before and after).
class LevelUnlockRequirement final : public IUnlockRequirement {
public:
    explicit LevelUnlockRequirement(int minimalLevel, std::optional<int> currentLevel = std::nullopt)
        : minimalLevel(minimalLevel), currentLevel(currentLevel) {}

    bool IsMet(Gameplay& gameplay) const override;
    std::string GetNotificationText() const override;
    std::optional<std::string> GetListItemText() const override { return std::nullopt; }

private:
    int minimalLevel;
    std::optional<int> currentLevel;
};

} // namespace Quelt
