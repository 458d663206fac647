/*
 * Fills, shuffles and deals the deck, using the back of the vector as the top. The generator is
 * seeded once at construction and Reset leaves it alone, so later shuffles continue the same
 * random sequence.
 */
#include "game/casino/BlackjackGame.hpp"

#include <stdexcept>
#include <utility>

namespace Quelt::Casino {
namespace {

std::uint64_t RandomSeed() {
    std::random_device device;
    // One draw fills the high 32 bits and another the low 32.
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

} // namespace

BlackjackGame::Deck::Deck(std::int32_t decks) : Deck(decks, RandomSeed()) {}

BlackjackGame::Deck::Deck(std::int32_t decks, std::uint64_t seed) : rng(seed) {
    Reset(decks);
}

void BlackjackGame::Deck::Reset(std::int32_t decks) {
    cards.clear();
    for (std::int32_t deckIndex = 0; deckIndex < decks; ++deckIndex) {
        // The loop bounds are the numeric values of the suit and rank enumerators, giving 4 x 13 =
        // 52 cards per deck.
        for (std::int32_t suit = 0; suit <= 3; ++suit) {
            for (std::int32_t rank = 2; rank <= 14; ++rank) {
                cards.push_back({static_cast<CardSuit>(suit), static_cast<CardRank>(rank)});
            }
        }
    }
}

void BlackjackGame::Deck::Shuffle() {
    // Fisher-Yates from the end; k may equal n, leaving a card where it is.
    std::size_t n = cards.size();
    while (n > 1) {
        // Both bounds are inclusive: with 52 cards k is 0 to 51, and after the decrement the
        // chosen card goes to index 51.
        std::uniform_int_distribution<std::size_t> below(0, n - 1);
        const std::size_t k = below(rng);
        --n;
        std::swap(cards[n], cards[k]);
    }
}

Card BlackjackGame::Deck::Draw() {
    if (cards.empty()) {
        throw std::logic_error("Deck empty");
    }
    const Card top = cards.back();
    cards.pop_back();
    return top;
}

} // namespace Quelt::Casino
