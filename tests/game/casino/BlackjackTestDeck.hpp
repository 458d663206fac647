#pragma once

#include "game/casino/BlackjackGame.hpp"

#include <algorithm>
#include <vector>

namespace BlackjackTest {

using Quelt::Casino::Card;
using Quelt::Casino::CardRank;
using Quelt::Casino::CardSuit;

inline Card C(CardRank rank, CardSuit suit = CardSuit::Clubs) {
    return {suit, rank};
}

// A full ordered deck with the given cards moved to the top, so they are drawn in the order given.
inline std::vector<Card> Stacked(const std::vector<Card>& drawnFirst) {
    Quelt::Casino::BlackjackGame::Deck deck(1, 0);
    std::vector<Card> cards = deck.Cards();
    for (const Card& card : drawnFirst) {
        const auto found = std::find(cards.begin(), cards.end(), card);
        if (found != cards.end()) {
            cards.erase(found);
        }
    }
    cards.insert(cards.end(), drawnFirst.rbegin(), drawnFirst.rend());
    return cards;
}

// A game whose next round deals the given cards: player, dealer, player, dealer hole, then hits.
inline void StackDeck(Quelt::Casino::BlackjackGame& game, const std::vector<Card>& drawnFirst) {
    game.GetDeck().SetCards(Stacked(drawnFirst));
}

} // namespace BlackjackTest
