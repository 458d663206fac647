#pragma once

#include "game/money/BigRational.hpp"

namespace Quelt {

// One training-station level: its price, the trainings a tap gives and what a tap costs.
struct TrainingStationLevelData {
    BigRational Price;
    int TrainingsPerClick = 0;
    int EnergyCost = 0;
    int HungerCost = 0;
};

} // namespace Quelt
