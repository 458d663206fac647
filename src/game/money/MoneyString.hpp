#pragma once

#include "game/money/BigRational.hpp"

#include <string>

namespace Quelt {

// The one text of every money amount shown to the player: rounded to cents, then
// shortened by GameCurrencyFormatter, with "-" (for an amount below zero, before any
// rounding) and "$" in front: "-$1.23K". No group separators; the point is always ".".
// roundedUp has no effect.
std::string GetMoneyString(const BigRational& money, bool includeDolarSign = true, bool decimals = false,
                           bool roundedUp = false, bool minusSign = true);

} // namespace Quelt
