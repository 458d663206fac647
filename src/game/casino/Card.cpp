/*
 * Turns suits and ranks into text and ranks into blackjack points, working from the enumerators'
 * numbers.
 */
#include "game/casino/Card.hpp"

namespace Quelt::Casino {

std::string ToString(CardSuit suit) {
    switch (suit) {
    case CardSuit::Clubs:
        return "Clubs";
    case CardSuit::Diamonds:
        return "Diamonds";
    case CardSuit::Hearts:
        return "Hearts";
    case CardSuit::Spades:
        return "Spades";
    }
    // Reached only by a number cast to CardSuit that matches no enumerator.
    return std::to_string(static_cast<std::int32_t>(suit));
}

std::string ToString(CardRank rank) {
    static const char* const names[] = {"Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
                                        "Nine", "Ten",   "Jack", "Queen", "King", "Ace"};
    const auto value = static_cast<std::int32_t>(rank);
    if (value < 2 || value > 14) {
        return std::to_string(value);
    }
    // Ranks start at 2, so Two is entry 0 and Ace, 14, is entry 12.
    return names[value - 2];
}

int Card::BaseValue() const {
    const auto value = static_cast<std::int32_t>(Rank);
    if (value >= 2 && value <= 10) {
        return value;
    }
    // Jack, Queen and King are 11 to 13 but count 10; Ace is 14 and counts 11.
    if (value >= 11 && value <= 13) {
        return 10;
    }
    return Rank == CardRank::Ace ? 11 : 0;
}

std::string Card::ToString() const {
    // The namespace is spelled out because the member ToString hides the free functions of that
    // name.
    return Casino::ToString(Rank) + " of " + Casino::ToString(Suit);
}

} // namespace Quelt::Casino
