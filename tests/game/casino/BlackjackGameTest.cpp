/*
 * Plays whole rounds of the blackjack rules on stacked decks, with no interface involved. Deal
 * puts known cards on top of the deck and starts a round, then the tests call Hit and Stand and
 * read the hands, the state and the result. The fixture subscribes to the game's events and keeps
 * them as text in one list, so the order of events can be compared as well as their content. Tests
 * that look only at later events clear that list first.
 */
#include "BlackjackTestDeck.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using BlackjackTest::C;
using BlackjackTest::StackDeck;
using Quelt::Casino::BlackjackGame;
using Quelt::Casino::Card;
using Quelt::Casino::HandValue;
using Quelt::Casino::RoundResultType;
using Quelt::Casino::RoundState;
using R = Quelt::Casino::CardRank;

// A game with every hook written down in the order it arrived.
class BlackjackGameTest : public ::testing::Test {
protected:
    BlackjackGameTest() {
        game.OnPlayerCardDrawn.Subscribe([this](auto card) { Note("player", *card); });
        game.OnDealerCardDrawn.Subscribe([this](auto card) { Note("dealer", *card); });
        game.OnDealerCardRevealed.Subscribe([this](auto card) { Note("reveal", *card); });
        game.OnRoundResult.Subscribe([this](RoundResultType result) {
            // The assertion leaves only this lambda when it fails, so the result is then missing
            // from the list too.
            ASSERT_EQ(game.Result, result) << "the result is stored before it is announced";
            hooks.push_back("result " + std::to_string(static_cast<int>(result)));
        });
    }

    // A card dealt face down gets the suffix "down", which is how the tests recognise the hole
    // card.
    void Note(const std::string& hook, const Quelt::Casino::TableCard& card) {
        hooks.push_back(hook + " " + card.Card().ToString() + (card.FaceUp ? "" : " down"));
    }

    // Deals player, dealer, player, dealer hole, then the rest as drawn.
    void Deal(const std::vector<Card>& cards) {
        StackDeck(game, cards);
        game.NewRound();
    }

    BlackjackGame game{1234};
    std::vector<std::string> hooks;
};

TEST_F(BlackjackGameTest, DealHooksArrivePlayerDealerPlayerDealerWithTheHoleCardDown) {
    Deal({C(R::Two), C(R::Three), C(R::Four), C(R::Five)});
    EXPECT_EQ(hooks, (std::vector<std::string>{"player Two of Clubs", "dealer Three of Clubs", "player Four of Clubs",
                                               "dealer Five of Clubs down"}));
    EXPECT_EQ(game.State(), RoundState::PlayerTurn);
    EXPECT_FALSE(game.Result.has_value());
    // While the hole card lies face down the dealer's total reads -1, not the value of the open
    // card.
    EXPECT_EQ(HandValue::FromCards(game.DealerHand()).Total, -1);
}

TEST_F(BlackjackGameTest, ReshufflesOnlyWhenFewerThanFifteenCardsRemain) {
    auto& deck = game.GetDeck();
    // Exactly 15 cards are enough to go on: four are dealt and 11 remain. With 14, the deck is
    // renewed first, so 52 minus 4 leaves 48.
    deck.SetCards(std::vector<Card>(deck.Cards().end() - 15, deck.Cards().end()));
    game.NewRound();
    EXPECT_EQ(deck.CardsRemaining(), 11);
    deck.SetCards([&] {
        // The named vector matters because both iterators must come from the same container.
        auto fourteen = BlackjackTest::Stacked({});
        return std::vector<Card>(fourteen.end() - 14, fourteen.end());
    }());
    game.NewRound();
    EXPECT_EQ(deck.CardsRemaining(), 48);
}

TEST_F(BlackjackGameTest, NaturalsEndTheRoundAtTheDealWithTheHoleCardDown) {
    struct Case {
        const char* name;
        std::vector<Card> deal;
        RoundResultType result;
    };
    const Case cases[] = {
        {"player natural", {C(R::Ace), C(R::Nine), C(R::King), C(R::Seven)}, RoundResultType::PlayerWin},
        {"both naturals",
         {C(R::Ace), C(R::Ace, Quelt::Casino::CardSuit::Hearts), C(R::King), C(R::Queen)},
         RoundResultType::Draw},
        {"dealer natural", {C(R::Nine), C(R::King), C(R::Ten), C(R::Ace)}, RoundResultType::DealerWin},
    };
    // All cases run on the same game, so each also shows that a finished round can be followed by
    // a new deal.
    for (const Case& test : cases) {
        hooks.clear();
        Deal(test.deal);
        EXPECT_EQ(game.State(), RoundState::RoundOver) << test.name;
        EXPECT_EQ(game.Result, test.result) << test.name;
        EXPECT_FALSE(game.DealerHand()[1]->FaceUp) << test.name;
        // The round is already over, so neither call may add a card or an event.
        game.Hit();
        game.Stand();
        EXPECT_EQ(hooks.size(), 5u) << test.name << ": four deals and the result, nothing after";
        EXPECT_EQ(game.PlayerHand().size(), 2u);
    }
}

TEST_F(BlackjackGameTest, StandRevealsTheHoleCardFirstAndTheDealerDrawsToSeventeen) {
    // The player holds 17 and the dealer 16. The dealer draws the Two, stops at 18 and leaves the
    // Five in the deck.
    Deal({C(R::Ten), C(R::Six), C(R::Seven), C(R::Queen), C(R::Two), C(R::Five)});
    hooks.clear();
    game.Stand();
    EXPECT_EQ(hooks, (std::vector<std::string>{"reveal Queen of Clubs", "dealer Two of Clubs", "result 1"}));
    EXPECT_EQ(HandValue::FromCards(game.DealerHand()).Total, 18);
    EXPECT_EQ(game.State(), RoundState::RoundOver);
    EXPECT_EQ(game.Result, RoundResultType::DealerWin);
}

TEST_F(BlackjackGameTest, DealerStandsOnSoftSeventeenAndDrawsOnSixteen) {
    // Ace and Six count 17 with the Ace as 11, so the dealer stops at two cards and loses to 18.
    Deal({C(R::Ten), C(R::Ace), C(R::Eight), C(R::Six)});
    game.Stand();
    EXPECT_EQ(game.DealerHand().size(), 2u);
    EXPECT_EQ(game.Result, RoundResultType::PlayerWin);

    // The Ten of Clubs is listed twice. Stacked removes the one copy it finds and puts both on
    // top, so the deal still follows the list.
    Deal({C(R::Ten), C(R::Ten), C(R::Eight), C(R::Six), C(R::Two)});
    game.Stand();
    EXPECT_EQ(game.DealerHand().size(), 3u);
    EXPECT_EQ(HandValue::FromCards(game.DealerHand()).Total, 18);
}

TEST_F(BlackjackGameTest, ResultsCompareTotalsAndABustDealerLosesToAnyTotal) {
    struct Case {
        const char* name;
        std::vector<Card> cards;
        int hits;
        RoundResultType result;
    };
    // Cards alternate between player and dealer for the deal, then go to the hits and last to the
    // dealer. In the last case the player has 14 and hits a Seven for 21, and the dealer goes from
    // 14 to 21 with the other Seven.
    const Case cases[] = {
        {"20 against 20", {C(R::Ten), C(R::King), C(R::Queen), C(R::Jack)}, 0, RoundResultType::Draw},
        {"18 against 19", {C(R::Ten), C(R::Ten), C(R::Eight), C(R::Nine)}, 0, RoundResultType::DealerWin},
        {"12 against 22", {C(R::Ten), C(R::Ten), C(R::Two), C(R::Six), C(R::Six)}, 0, RoundResultType::PlayerWin},
        {"21 in three against 21 in three",
         {C(R::Seven), C(R::Ten), C(R::Seven), C(R::Four), C(R::Seven), C(R::Seven)},
         1,
         RoundResultType::Draw},
    };
    for (const Case& test : cases) {
        Deal(test.cards);
        for (int hit = 0; hit < test.hits; ++hit) {
            game.Hit();
        }
        game.Stand();
        EXPECT_EQ(game.Result, test.result) << test.name;
    }
}

TEST_F(BlackjackGameTest, HittingOnTwentyOneIsAllowedAndABustEndsTheRoundUnrevealed) {
    // The player's hand goes from 16 to 21 with the Five. The Two would make 23, so the Ace drops
    // to 1 and the total is 13, and the King then busts at 23.
    Deal({C(R::Ace), C(R::Nine), C(R::Five), C(R::Eight), C(R::Five), C(R::Two), C(R::King)});
    game.Hit();
    EXPECT_EQ(HandValue::FromCards(game.PlayerHand()).Total, 21);
    EXPECT_EQ(game.State(), RoundState::PlayerTurn);
    game.Hit();
    EXPECT_EQ(HandValue::FromCards(game.PlayerHand()).Total, 13);
    hooks.clear();
    game.Hit();
    // No "reveal" entry appears, because a bust settles the round without the dealer's turn.
    EXPECT_EQ(hooks, (std::vector<std::string>{"player King of Clubs", "result 1"}));
    EXPECT_EQ(game.State(), RoundState::RoundOver);
    EXPECT_FALSE(game.DealerHand()[1]->FaceUp);
    game.Stand();
    EXPECT_EQ(hooks.size(), 2u);
}

TEST_F(BlackjackGameTest, NextRoundContinuesTheDeckAndClearsTheResult) {
    Deal({C(R::Ten), C(R::Ten), C(R::Eight), C(R::Nine)});
    game.Stand();
    ASSERT_TRUE(game.Result.has_value());
    const int left = game.GetDeck().CardsRemaining();
    game.NewRound();
    EXPECT_EQ(game.GetDeck().CardsRemaining(), left - 4);
    EXPECT_EQ(game.PlayerHand().size(), 2u);
    // A natural in the new deal sets a result at once, so an empty result can be expected only
    // when the player is to move.
    if (game.State() == RoundState::PlayerTurn) {
        EXPECT_FALSE(game.Result.has_value());
    }
}

TEST_F(BlackjackGameTest, HitAndStandDoNothingBeforeARound) {
    game.Hit();
    game.Stand();
    EXPECT_EQ(game.State(), RoundState::Idle);
    EXPECT_TRUE(hooks.empty());
    EXPECT_EQ(game.GetDeck().CardsRemaining(), 52);
}

} // namespace
