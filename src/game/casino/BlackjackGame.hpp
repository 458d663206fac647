#pragma once

#include "engine/events/Event.hpp"
#include "game/casino/Card.hpp"
#include "game/casino/HandValue.hpp"
#include "game/casino/RoundResultType.hpp"
#include "game/casino/RoundState.hpp"
#include "game/casino/TableCard.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace Quelt::Casino {

// The rules of one blackjack table: the deck, both hands and the course of a round. It knows nothing
// of money or the screen; the hooks tell the screen about every card drawn or turned, in the order
// it happened, and about the result.
class BlackjackGame {
public:
    // A shoe of whole decks. The top card is the last one of the list.
    class Deck {
    public:
        // Seeded differently on every run.
        explicit Deck(std::int32_t decks);
        // A fixed seed, so a test sees the same shuffle every time.
        Deck(std::int32_t decks, std::uint64_t seed);

        // Refills in order, suit by suit (Clubs, Diamonds, Hearts, Spades), Two to Ace; no shuffle.
        void Reset(std::int32_t decks);
        void Shuffle();
        // Takes the top card; an empty deck refuses with std::logic_error "Deck empty".
        Card Draw();
        std::int32_t CardsRemaining() const { return static_cast<std::int32_t>(cards.size()); }
        // The cards bottom to top, for the screen's tests and for stacking a deck in tests.
        const std::vector<Card>& Cards() const { return cards; }
        void SetCards(std::vector<Card> stacked) { cards = std::move(stacked); }

    private:
        std::vector<Card> cards;
        std::mt19937_64 rng;
    };

    BlackjackGame();
    explicit BlackjackGame(std::uint64_t seed);

    // Deals a round: player, dealer, player, dealer (face down); a natural ends it at once.
    void NewRound();
    void Hit();
    void Stand();

    const Hand& PlayerHand() const { return playerHand; }
    const Hand& DealerHand() const { return dealerHand; }
    RoundState State() const { return state; }
    std::optional<RoundResultType> Result;

    Deck& GetDeck() { return deck; }

    Engine::Event<std::shared_ptr<TableCard>> OnPlayerCardDrawn;
    Engine::Event<std::shared_ptr<TableCard>> OnDealerCardDrawn;
    Engine::Event<std::shared_ptr<TableCard>> OnDealerCardRevealed;
    Engine::Event<RoundResultType> OnRoundResult;

    const std::int32_t numberOfDecks = 1;
    const bool dealerHitsSoft17 = false;
    const std::int32_t reshuffleAtCards = 15;

private:
    explicit BlackjackGame(Deck shuffledDeck);

    void PlayerDraw();
    void DealerDraw(bool faceUp);
    void DealerPlay();
    bool ShouldDealerHit(const HandValue& dealerValue) const;
    void ResolveResult();
    void Finish(RoundResultType result);

    Deck deck;
    Hand playerHand;
    Hand dealerHand;
    RoundState state = RoundState::Idle;
};

} // namespace Quelt::Casino
