#pragma once

#include "game/money/BigRational.hpp"

namespace Quelt {

// One bed level: its upgrade price, the energy a sleep restores and the hunger it costs.
struct BedLevelData {
    BigRational Price;
    int RestoredEnergy = 0;
    int HungerCost = 0;
};

} // namespace Quelt
