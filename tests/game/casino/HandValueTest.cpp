/*
 * Builds small blackjack hands and compares what HandValue::FromCards reports with the expected
 * value. One test covers open hands with aces, naturals and busts; the other turns the last card
 * face down and checks what may still be told.
 */
#include "game/casino/HandValue.hpp"

#include "BlackjackTestDeck.hpp"

#include <gtest/gtest.h>

namespace {

using BlackjackTest::C;
using Quelt::Casino::Card;
using Quelt::Casino::CardRank;
using Quelt::Casino::Hand;
using Quelt::Casino::HandValue;
using Quelt::Casino::TableCard;

// The list must hold at least one card, because back() on an empty hand is undefined.
Hand Cards(const std::vector<Card>& cards, bool lastFaceUp = true) {
    Hand hand;
    for (const Card& card : cards) {
        hand.push_back(std::make_shared<TableCard>(card, true));
    }
    hand.back()->FaceUp = lastFaceUp;
    return hand;
}

TEST(HandValue, JudgesAcesSoftnessNaturalsAndBusts) {
    struct Case {
        const char* name;
        std::vector<Card> cards;
        HandValue expected;
    };
    using R = CardRank;
    // The last number counts each ace as 1, while the first lifts one ace to 11 if the hand stays
    // within 21: ace and six give 7 and 17, but adding a ten makes both 17.
    const Case cases[] = {
        {"ace six", {C(R::Ace), C(R::Six)}, {17, true, false, false, false, 7}},
        {"two aces", {C(R::Ace), C(R::Ace)}, {12, true, false, false, false, 2}},
        {"ace six ten", {C(R::Ace), C(R::Six), C(R::Ten)}, {17, false, false, false, false, 17}},
        {"natural", {C(R::King), C(R::Ace)}, {21, true, true, false, false, 11}},
        {"21 in three", {C(R::Seven), C(R::Seven), C(R::Seven)}, {21, false, false, false, false, 21}},
        {"bust", {C(R::King), C(R::Five), C(R::Queen)}, {25, false, false, true, false, 25}},
        {"four aces and seven",
         {C(R::Ace), C(R::Ace), C(R::Ace), C(R::Ace), C(R::Seven)},
         {21, true, false, false, false, 11}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(HandValue::FromCards(Cards(test.cards)), test.expected) << test.name;
    }
}

TEST(HandValue, AHiddenCardHidesTheTotal) {
    const HandValue natural = HandValue::FromCards(Cards({C(CardRank::King), C(CardRank::Ace)}, false));
    EXPECT_EQ(natural, (HandValue{-1, true, false, false, true, 11}));
    const HandValue bust =
        HandValue::FromCards(Cards({C(CardRank::King), C(CardRank::Queen), C(CardRank::Five)}, false));
    // These cards add up to 25, yet a bust flag would give the hidden card away.
    EXPECT_FALSE(bust.IsBust);
    EXPECT_EQ(bust.Total, -1);
}

} // namespace
