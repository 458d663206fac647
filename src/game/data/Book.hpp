#pragma once

#include "game/money/BigRational.hpp"

#include <string>

namespace Quelt {

struct Book {
    std::string ID;
    std::string Name;
    std::string Icon; // a colour emoji
    BigRational Price;
    int RequiredReadings = 2;
    int RewardedVitality = 0;
    int RewardedStamina = 0;
    int RewardedResilience = 0;
    int RewardedIntelligence = 0;
    int RewardedCharisma = 0;
    int ReadEnergyCost = 0;
    int ReadHungerCost = 0;

    // One line per stat the book raises, in stat order; empty when it raises none.
    std::string GetDescription() const;
};

} // namespace Quelt
