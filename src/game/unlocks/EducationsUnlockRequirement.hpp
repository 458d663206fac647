#pragma once

#include "game/config/GameConfiguration.hpp"
#include "game/data/EducationRequirement.hpp"
#include "game/unlocks/IUnlockRequirement.hpp"

#include <vector>

namespace Quelt {

// Every listed education must be held at least at its degree level; an empty list is met.
class EducationsUnlockRequirement final : public IUnlockRequirement {
public:
    EducationsUnlockRequirement(const GameConfiguration& gameConfiguration,
                                std::vector<EducationRequirement> educationRequirements)
        : gameConfiguration(&gameConfiguration), educationRequirements(std::move(educationRequirements)) {}

    bool IsMet(Gameplay& gameplay) const override;
    // One line per entry, in entry order: "<degree title> in <education>".
    std::string GetNotificationText() const override;
    // The same lines, each starting with "Requires ".
    std::optional<std::string> GetListItemText() const override;

private:
    std::string JoinLines(const std::string& prefix) const;

    const GameConfiguration* gameConfiguration;
    std::vector<EducationRequirement> educationRequirements;
};

} // namespace Quelt
