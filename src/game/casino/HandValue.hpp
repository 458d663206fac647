#pragma once

#include "game/casino/TableCard.hpp"

#include <cstdint>

namespace Quelt::Casino {

// A judged hand.
struct HandValue {
    // Best total not above 21 where aces allow it; -1 while a card is face down.
    std::int32_t Total = 0;
    // At least one ace still counts 11.
    bool IsSoft = false;
    // 21 in exactly two cards, all face up.
    bool IsBlackjack = false;
    bool IsBust = false;
    // A card is face down, so the total is not shown.
    bool NotVisible = false;
    // Every ace counted as 1.
    std::int32_t TotalMinimal = 0;

    static HandValue FromCards(const Hand& hand);

    bool operator==(const HandValue&) const = default;
};

} // namespace Quelt::Casino
