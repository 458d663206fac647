#pragma once

#include "game/money/BigRational.hpp"

namespace Quelt {

// One fridge level: its price and how many portions it holds.
struct FridgeLevelData {
    BigRational Price;
    int FreeSpace = 0;
};

} // namespace Quelt
