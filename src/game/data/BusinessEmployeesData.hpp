#pragma once

#include "game/money/BigRational.hpp"

#include <utility>

namespace Quelt {

// The price of one more step of a business's employees; its position in the table is the count.
class BusinessEmployeesData {
public:
    BusinessEmployeesData() = default;
    BusinessEmployeesData(BigRational moneyCost, int bpCost) : moneyCost(std::move(moneyCost)), bpCost(bpCost) {}

    const BigRational& MoneyCost() const { return moneyCost; }
    int BPCost() const { return bpCost; }

private:
    BigRational moneyCost;
    int bpCost = 0;
};

} // namespace Quelt
