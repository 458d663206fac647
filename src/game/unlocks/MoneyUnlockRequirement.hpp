/*
 * A minimum-cash condition that carries its own gameplay pointer and adds no line to requirement
 * lists.
 */
#pragma once

#include "game/money/BigRational.hpp"
#include "game/unlocks/IUnlockRequirement.hpp"

namespace Quelt {

// The cash must be at least minimalMoney.
class MoneyUnlockRequirement final : public IUnlockRequirement {
public:
    MoneyUnlockRequirement(BigRational minimalMoney, Gameplay& gameplay)
        : minimalMoney(std::move(minimalMoney)), gameplay(&gameplay) {}

    bool IsMet(Gameplay& judged) const override;
    std::string GetNotificationText() const override;
    std::optional<std::string> GetListItemText() const override { return std::nullopt; }

private:
    BigRational minimalMoney;
    // Not owned: the gameplay object has to outlive this requirement, because IsMet reads the
    // money through this pointer.
    Gameplay* gameplay;
};

} // namespace Quelt
