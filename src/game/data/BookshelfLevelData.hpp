#pragma once

#include "game/money/BigRational.hpp"

namespace Quelt {

// One bookshelf level: its price and how many books it holds.
struct BookshelfLevelData {
    BigRational Price;
    int FreeSpace = 0;
};

} // namespace Quelt
