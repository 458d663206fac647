#pragma once

#include "game/money/BigRational.hpp"

#include <utility>

namespace Quelt {

// One business level: its price and what a manage tap costs and gains there.
class BusinessLevelData {
public:
    BusinessLevelData() = default;
    BusinessLevelData(BigRational moneyPrice, int bpPrice, int tapEnergyCost, int tapBusinessPointsGain)
        : moneyPrice(std::move(moneyPrice)), bpPrice(bpPrice), tapEnergyCost(tapEnergyCost),
          tapBusinessPointsGain(tapBusinessPointsGain) {}

    const BigRational& MoneyPrice() const { return moneyPrice; }
    int BPPrice() const { return bpPrice; }
    int TapEnergyCost() const { return tapEnergyCost; }
    int TapBusinessPointsGain() const { return tapBusinessPointsGain; }

private:
    BigRational moneyPrice;
    int bpPrice = 0;
    int tapEnergyCost = 0;
    int tapBusinessPointsGain = 0;
};

} // namespace Quelt
