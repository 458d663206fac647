#pragma once

#include "game/money/BigRational.hpp"

namespace Quelt {

// One bank-deposit level: its price and the interest in percent per minute.
struct DepositLevelData {
    BigRational Price;
    float InterestRate = 0.0f;
};

} // namespace Quelt
