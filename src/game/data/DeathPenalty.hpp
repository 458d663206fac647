#pragma once

#include "game/money/BigRational.hpp"

#include <utility>

namespace Quelt {

// The money a death takes.
class DeathPenalty {
public:
    explicit DeathPenalty(BigRational moneyLoss) : moneyLoss(std::move(moneyLoss)) {}
    const BigRational& MoneyLoss() const { return moneyLoss; }

private:
    BigRational moneyLoss;
};

} // namespace Quelt
