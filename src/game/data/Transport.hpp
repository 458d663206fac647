/*
 * Holds one transport's price and its time cut as a whole percentage, which also fills the
 * description.
 */
#pragma once

#include "game/money/BigRational.hpp"

#include <string>

namespace Quelt {

struct Transport {
    std::string ID;
    std::string Name;
    std::string Icon; // a colour emoji
    BigRational Price;
    int ActionTimeDecreasePercentage = 0;

    std::string GetDescription() const {
        // 15 gives "Decreases work/school time by 15%".
        return "Decreases work/school time by " + std::to_string(ActionTimeDecreasePercentage) + "%";
    }
};

} // namespace Quelt
