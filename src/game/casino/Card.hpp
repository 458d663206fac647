#pragma once

#include <cstdint>
#include <string>

namespace Quelt::Casino {

enum class CardSuit : std::int32_t { Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3 };

enum class CardRank : std::int32_t {
    Two = 2,
    Three = 3,
    Four = 4,
    Five = 5,
    Six = 6,
    Seven = 7,
    Eight = 8,
    Nine = 9,
    Ten = 10,
    Jack = 11,
    Queen = 12,
    King = 13,
    Ace = 14,
};

// The enumerator's name ("Spades", "Queen"); a value outside the enumeration gives its number.
std::string ToString(CardSuit suit);
std::string ToString(CardRank rank);

struct Card {
    CardSuit Suit = CardSuit::Clubs;
    CardRank Rank = CardRank::Two;

    // Number cards count their number, pictures 10, an ace 11; a rank outside Two..Ace counts 0.
    int BaseValue() const;
    // "Ace of Spades".
    std::string ToString() const;

    bool operator==(const Card&) const = default;
};

} // namespace Quelt::Casino
