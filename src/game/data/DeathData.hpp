#pragma once

#include "game/data/DeathPenalty.hpp"

#include <optional>
#include <utility>

namespace Quelt {

// What listeners of the death event receive.
class DeathData {
public:
    explicit DeathData(std::optional<Quelt::DeathPenalty> penalty = std::nullopt) : penalty(std::move(penalty)) {}
    const std::optional<Quelt::DeathPenalty>& DeathPenalty() const { return penalty; }

private:
    std::optional<Quelt::DeathPenalty> penalty;
};

} // namespace Quelt
