/*
 * Checks the deck and the card values on their own, without playing a round. Fixed seeds and deck
 * counts let the tests state exact card orders. Cards are drawn from the back of the vector that
 * Cards() returns, so its last element is the next card dealt.
 */
#include "BlackjackTestDeck.hpp"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using BlackjackTest::C;
using Quelt::Casino::BlackjackGame;
using Quelt::Casino::CardRank;
using Quelt::Casino::CardSuit;

TEST(BlackjackDeck, UnshuffledDrawsFromTheAceOfSpadesDown) {
    BlackjackGame::Deck deck(1, 7);
    ASSERT_EQ(deck.CardsRemaining(), 52);
    EXPECT_EQ(deck.Draw().ToString(), "Ace of Spades");
    EXPECT_EQ(deck.Draw().ToString(), "King of Spades");
    EXPECT_EQ(deck.Draw().ToString(), "Queen of Spades");
    EXPECT_EQ(deck.Cards().front().ToString(), "Two of Clubs");
    EXPECT_EQ(deck.Cards()[13].ToString(), "Two of Diamonds");
    // A deck count of zero or below gives an empty deck instead of an error.
    for (const auto& [decks, count] : {std::pair{2, 104}, {0, 0}, {-3, 0}}) {
        deck.Reset(decks);
        EXPECT_EQ(deck.CardsRemaining(), count) << decks;
    }
}

TEST(BlackjackDeck, ShuffleIsAPermutationThatTheSeedRepeats) {
    BlackjackGame::Deck first(1, 42);
    BlackjackGame::Deck second(1, 42);
    BlackjackGame::Deck other(1, 43);
    first.Shuffle();
    second.Shuffle();
    other.Shuffle();
    EXPECT_EQ(first.Cards(), second.Cards());
    EXPECT_NE(first.Cards(), other.Cards());
    // Sorting by suit and then rank must restore the unshuffled order, which shows that shuffling
    // neither lost nor doubled a card.
    auto sorted = first.Cards();
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return std::pair(a.Suit, a.Rank) < std::pair(b.Suit, b.Rank); });
    EXPECT_EQ(sorted, BlackjackGame::Deck(1, 0).Cards());
}

TEST(BlackjackDeck, DefaultSeedingDiffersBetweenGames) {
    BlackjackGame first;
    BlackjackGame second;
    EXPECT_NE(first.GetDeck().Cards(), second.GetDeck().Cards());
    // All 52 cards are still there, so constructing a game deals nothing.
    EXPECT_EQ(first.GetDeck().CardsRemaining(), 52);
}

TEST(BlackjackDeck, DrawingFromAnEmptyDeckIsRefused) {
    BlackjackGame::Deck deck(0, 1);
    try {
        deck.Draw();
        // Reached only if Draw returns, which would otherwise let the test pass without any
        // exception.
        FAIL() << "an empty deck gave a card";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Deck empty");
    }
    EXPECT_EQ(deck.CardsRemaining(), 0);
}

TEST(BlackjackCard, ValuesAndNames) {
    EXPECT_EQ(C(CardRank::Two).BaseValue(), 2);
    EXPECT_EQ(C(CardRank::Ten).BaseValue(), 10);
    EXPECT_EQ(C(CardRank::Queen).BaseValue(), 10);
    EXPECT_EQ(C(CardRank::Ace).BaseValue(), 11);
    // A rank cast from 1 or 15 counts zero rather than throwing.
    EXPECT_EQ(C(static_cast<CardRank>(1)).BaseValue(), 0);
    EXPECT_EQ(C(static_cast<CardRank>(15)).BaseValue(), 0);
    EXPECT_EQ(C(CardRank::Seven, CardSuit::Hearts).ToString(), "Seven of Hearts");
}

} // namespace
