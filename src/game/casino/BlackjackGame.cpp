/*
 * Runs a blackjack round as a small state machine over one deck and two hands. NewRound deals and
 * either ends the round on a natural or opens the player's turn; Hit and Stand act only in that
 * turn, and Stand lets the dealer play to the end. Endings go through Finish, with the state
 * already set to RoundOver, so result listeners see a finished round.
 */
#include "game/casino/BlackjackGame.hpp"

#include <utility>

namespace Quelt::Casino {
namespace {

// Takes the deck by value and returns it, so the public constructors can shuffle inside their
// initialiser lists.
BlackjackGame::Deck Shuffled(BlackjackGame::Deck deck) {
    deck.Shuffle();
    return deck;
}

} // namespace

BlackjackGame::BlackjackGame() : BlackjackGame(Shuffled(Deck(1))) {}

BlackjackGame::BlackjackGame(std::uint64_t seed) : BlackjackGame(Shuffled(Deck(1, seed))) {}

BlackjackGame::BlackjackGame(Deck shuffledDeck) : deck(std::move(shuffledDeck)) {}

void BlackjackGame::NewRound() {
    // Checked only between rounds, so the deck is not refilled in the middle of a hand. With 14
    // cards left it goes back to a full 52; with 15 it plays on.
    if (deck.CardsRemaining() < reshuffleAtCards) {
        deck.Reset(numberOfDecks);
        deck.Shuffle();
    }
    playerHand.clear();
    dealerHand.clear();
    PlayerDraw();
    DealerDraw(true);
    PlayerDraw();
    // The hole card must be dealt last, because DealerPlay looks for it at the back of the hand.
    DealerDraw(false);

    const bool playerNatural = HandValue::FromCards(playerHand).IsBlackjack;
    // The hole card stays down: the dealer's natural is judged from the card values alone.
    const bool dealerNatural = dealerHand[0]->Card().BaseValue() + dealerHand[1]->Card().BaseValue() == 21;
    if (playerNatural || dealerNatural) {
        state = RoundState::RoundOver;
        Finish(playerNatural && dealerNatural ? RoundResultType::Draw
               : playerNatural                ? RoundResultType::PlayerWin
                                              : RoundResultType::DealerWin);
        return;
    }
    state = RoundState::PlayerTurn;
    // Clears the previous round's result; the natural branch above overwrites it instead.
    Result.reset();
}

void BlackjackGame::Hit() {
    if (state != RoundState::PlayerTurn) {
        return;
    }
    PlayerDraw();
    // Reaching 21 does not end the turn, only a bust does. The dealer then never plays, so the
    // hole card stays face down.
    if (HandValue::FromCards(playerHand).IsBust) {
        state = RoundState::RoundOver;
        Finish(RoundResultType::DealerWin);
    }
}

void BlackjackGame::Stand() {
    if (state != RoundState::PlayerTurn) {
        return;
    }
    state = RoundState::DealerTurn;
    DealerPlay();
}

void BlackjackGame::PlayerDraw() {
    // The hand and the listeners share one card object, so a later change to FaceUp shows in both.
    auto card = std::make_shared<TableCard>(deck.Draw(), true);
    playerHand.push_back(card);
    OnPlayerCardDrawn.Raise(card);
}

void BlackjackGame::DealerDraw(bool faceUp) {
    auto card = std::make_shared<TableCard>(deck.Draw(), faceUp);
    dealerHand.push_back(card);
    OnDealerCardDrawn.Raise(card);
}

void BlackjackGame::DealerPlay() {
    // The first pass always turns the hole card: a hidden hand totals -1.
    while (ShouldDealerHit(HandValue::FromCards(dealerHand))) {
        const std::shared_ptr<TableCard>& last = dealerHand.back();
        if (!last->FaceUp) {
            last->FaceUp = true;
            OnDealerCardRevealed.Raise(last);
        } else {
            DealerDraw(true);
        }
    }
    state = RoundState::RoundOver;
    ResolveResult();
}

bool BlackjackGame::ShouldDealerHit(const HandValue& dealerValue) const {
    // A hard 17 stands; a soft 17 draws only if dealerHitsSoft17 is set.
    return dealerValue.Total <= 16 || (dealerValue.Total == 17 && dealerValue.IsSoft && dealerHitsSoft17);
}

void BlackjackGame::ResolveResult() {
    const HandValue player = HandValue::FromCards(playerHand);
    const HandValue dealer = HandValue::FromCards(dealerHand);
    // The player cannot be bust here, since Hit has already ended such a round. A bust dealer
    // loses even with the higher total.
    if (dealer.Total < player.Total || dealer.IsBust) {
        Finish(RoundResultType::PlayerWin);
    } else if (player.Total < dealer.Total) {
        Finish(RoundResultType::DealerWin);
    } else {
        Finish(RoundResultType::Draw);
    }
}

void BlackjackGame::Finish(RoundResultType result) {
    Result = result;
    OnRoundResult.Raise(result);
}

} // namespace Quelt::Casino
