/*
 * Judges a hand by counting aces high first, then lowering them one at a time while the total is
 * above 21.
 */
#include "game/casino/HandValue.hpp"

namespace Quelt::Casino {

HandValue HandValue::FromCards(const Hand& hand) {
    std::int32_t sum = 0;
    std::int32_t aces = 0;
    bool hidden = false;
    for (const auto& tableCard : hand) {
        sum += tableCard->Card().BaseValue();
        aces += tableCard->Card().Rank == CardRank::Ace ? 1 : 0;
        hidden = hidden || !tableCard->FaceUp;
    }
    std::int32_t total = sum;
    std::int32_t softAces = aces;
    // Two aces and a nine start at 31; one ace drops to 1, giving 21 with the other still soft.
    while (total > 21 && softAces > 0) {
        total -= 10;
        --softAces;
    }
    HandValue value;
    value.IsSoft = softAces > 0;
    value.TotalMinimal = sum - 10 * aces;
    if (hidden) {
        value.Total = -1;
        value.NotVisible = true;
        return value;
    }
    value.Total = total;
    value.IsBust = total > 21;
    value.IsBlackjack = total == 21 && hand.size() == 2;
    return value;
}

} // namespace Quelt::Casino
