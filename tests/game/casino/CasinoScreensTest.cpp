/*
 * Drives the casino screens through simulated taps and timed frames, from the game list to the bet
 * screen, the blackjack table and the result popup. Stacked decks make each round predictable. The
 * rules decide a step as soon as a button is pressed, while cards, scores, money and popup follow
 * over later frames, so the tests let set amounts of time pass and check what has changed by then.
 * Money lives in the game state, which the tests set directly to try stakes and losses.
 */
#include "BlackjackTestDeck.hpp"
#include "engine/haptics/RecordingHapticsBackend.hpp"
#include "engine/haptics/ScopedHapticsRecording.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/InterfaceRect.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/casino/CasinoBetScreen.hpp"
#include "game/casino/CasinoBlackJackScreen.hpp"
#include "game/ui/CasinoBlackJackResultPopup.hpp"
#include "game/ui/CasinoScreen.hpp"
#include "game/ui/InterfaceSceneFixture.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/StatusNotification.hpp"
#include "game/ui/TypedAmount.hpp"

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace Quelt;
using namespace Quelt::Casino;
using BlackjackTest::C;
using R = CardRank;
using S = CardSuit;

class CasinoScreensTest : public Testing::InterfaceSceneTest {
protected:
    // Keyboards are reached through static calls, so any left from an earlier test is closed
    // before the game starts. Holding 1000 keeps stakes easy to follow: 1 % is 10, 5 % is 50 and
    // 10 % is 100.
    void SetUp() override {
        Engine::OnScreenKeyboard::CloseAll();
        StartGame();
        State().Money = BigRational(1000);
        Settle(0.5);
    }
    void TearDown() override { Engine::OnScreenKeyboard::CloseAll(); }

    GameState& State() { return gameplay->GameState(); }
    CasinoScreen& Casino() { return *parts.mainUI->casinoScreen; }
    CasinoBetScreen& Bet() { return *parts.mainUI->casinoBetScreen; }
    CasinoBlackJackScreen& Table() { return *parts.mainUI->casinoBlackJackScreen; }
    CasinoBlackJackResultPopup& Result() { return *parts.mainUI->casinoBlackJackResultPopup; }
    CasinoGameItem& Row(std::size_t index) { return *Casino().casinoGamesItemsPool.Instances().at(index); }
    SharesAmountButton& AmountButton(std::size_t index) { return *Bet().betAmountButtons.at(index); }
    std::string Text(const Engine::Ref<Engine::RichTextLabel>& label) { return label->GetText(); }
    std::string Warning() { return parts.statusWarnings->universalWarning->textField->GetText(); }
    bool TopBarBlocked() { return parts.mainUI->topInputsBlock->IsActiveSelf(); }
    bool BottomBarBlocked() { return parts.mainUI->bottomInputsBlock->IsActiveSelf(); }
    bool TabsShown() { return Get("Screens/WorkTabs").IsActiveSelf(); }
    // Declaring this overload hides the Tap functions of the base class, so the using line below
    // brings back the one that takes an object path.
    bool Tap(Engine::Component& component) { return interface.TapObject(component.GetSceneObject()); }
    using InterfaceSceneTest::Tap;

    // The next table deals these cards first: player, dealer, player, dealer's hole card, then hits.
    void StackNextDeal(const std::vector<Card>& cards) {
        // The cards are captured by value because the factory runs later, when the table opens. It
        // stays installed, so every further table in the same test deals the same cards until the
        // factory is replaced.
        Table().gameFactory = [cards] {
            auto game = std::make_shared<BlackjackGame>(11);
            BlackjackTest::StackDeck(*game, cards);
            return game;
        };
    }
    void OpenList() {
        Tap("BottomBar/Panel/Work");
        Settle(0.4);
        Tap("Screens/WorkTabs/CasinoTab");
        Settle(0.4);
    }
    void OpenBetScreen() {
        OpenList();
        Tap(*Row(0).playButton);
        Settle(0.4);
    }
    // No time passes after the tap, so callers see the table before its first card is animated. A
    // failed assertion leaves only this helper, and the calling test goes on.
    void Deal() {
        ASSERT_TRUE(Tap("Screens/CasinoScreen/BetScreen/Panel/Deal"));
        ASSERT_EQ(Table().IsOpen(), true);
    }
    // Goes through the "Input" button, which opens the number pad. Passing false for confirm
    // cancels the pad after typing, to show that the typed digits are dropped.
    void TypeAmount(const std::string& text, bool confirm = true) {
        Tap(AmountButton(3));
        std::shared_ptr<Engine::OnScreenKeyboard> keyboard = Engine::OnScreenKeyboard::Current();
        ASSERT_NE(keyboard, nullptr);
        keyboard->Type(text);
        if (confirm) {
            keyboard->Confirm();
        } else {
            keyboard->Cancel();
        }
        Settle(0.05);
    }
    // The deal's four cards, 0.225 s apart after the first 0.5 s, and the settling after them.
    void PlayDealAnimations() { Settle(0.5 + 4 * 0.225 + 0.05); }
    // Runs frames until the condition holds, at most the given seconds.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        // The extra frame makes up for the fraction lost in the cast. With frames of 0.02 s, a
        // limit of 0.05 s gives 2 + 1 = 3 frames. The condition is checked before each frame, so
        // none runs if it already holds.
        const auto frames = static_cast<int>(seconds / driver.GetFrameSeconds()) + 1;
        for (int frame = 0; frame < frames && !condition(); ++frame) {
            driver.RunFrame();
        }
        return condition();
    }
    bool HitPlayable() { return Table().hitButton->GetInteractable() && Table().standButton->GetInteractable(); }
    bool HoleCardCovered() {
        // The dealer's second card is the hole card, at index 1. The at() call throws if the
        // dealer has fewer than two cards on the table.
        const CasinoCard& hole = *Table().dealerCardsPool.Instances().at(1);
        return hole.reverseImage->GetSceneObject().IsActiveSelf();
    }

    // As a member it is in place before SetUp runs and stays until the fixture is destroyed, so it
    // covers the whole test.
    Engine::ScopedHapticsRecording haptics;
};

TEST_F(CasinoScreensTest, TheCasinoTabOpensTheGameListWithBlackJackPlayableAndSlotsToCome) {
    OpenList();
    EXPECT_EQ(Casino().IsOpened(), true);
    EXPECT_TRUE(Casino().gameSelectionContent->IsActiveSelf());
    ASSERT_EQ(Casino().casinoGamesItemsPool.Instances().size(), 2u);
    EXPECT_EQ(Text(Row(0).titleText), "BlackJack");
    EXPECT_EQ(Text(Row(0).buttonText), "Play");
    EXPECT_EQ(Text(Row(1).titleText), "Slots");
    EXPECT_EQ(Text(Row(1).buttonText), "Coming\nsoon");
    EXPECT_TRUE(TabsShown());

    // Coming soon stays clickable and leads nowhere.
    EXPECT_TRUE(Tap(*Row(1).playButton));
    Settle(0.4);
    EXPECT_NE(Bet().IsOpen(), true);
    EXPECT_TRUE(Tap(*Row(0).playButton));
    Settle(0.4);
    EXPECT_EQ(Bet().IsOpen(), true);
    EXPECT_TRUE(Bet().GetSceneObject().IsActiveSelf());
    // The 1 % button is preselected when the screen opens, which gives $10 out of the 1000 held.
    EXPECT_EQ(Bet().CurrentBuySellAmount(), 1);
    EXPECT_EQ(AmountButton(0).IsSelected(), true);
    EXPECT_EQ(AmountButton(0).GetText(), "1%");
    EXPECT_EQ(AmountButton(3).GetText(), "Input");
    EXPECT_EQ(AmountButton(4).GetText(), "Max");
    EXPECT_EQ(Text(Bet().totalBetValueText), "$10");
}

TEST_F(CasinoScreensTest, OpeningTheCasinoAgainLeadsBackFromTheBetScreenToTheList) {
    OpenBetScreen();
    ASSERT_FALSE(Casino().gameSelectionContent->IsActiveSelf());
    // The casino tab is already the current one here, so tapping it again acts as the way back.
    Tap("Screens/WorkTabs/CasinoTab");
    Settle(0.4);
    EXPECT_TRUE(Casino().gameSelectionContent->IsActiveSelf());
    EXPECT_EQ(Bet().IsOpen(), false);
    EXPECT_FALSE(Bet().GetSceneObject().IsActiveSelf());

    // Leaving for the jobs tab and coming back starts from the list as well.
    Tap(*Row(0).playButton);
    Settle(0.4);
    Tap("Screens/WorkTabs/JobsTab");
    Settle(0.4);
    EXPECT_EQ(Casino().IsOpened(), false);
    Tap("Screens/WorkTabs/CasinoTab");
    Settle(0.4);
    EXPECT_TRUE(Casino().gameSelectionContent->IsActiveSelf());
    EXPECT_FALSE(Bet().GetSceneObject().IsActiveSelf());
}

TEST_F(CasinoScreensTest, TheStakeIsTheChosenPercentageOfTheMoneyHeld) {
    OpenBetScreen();
    // Thirty digits are far more than a double can hold, so the expected stakes below come out
    // right only if the percentage is computed exactly.
    const BigRational fortune("123456789012345678901234567890");
    struct Case {
        const char* name;
        BigRational money;
        int button;        // 0..2 a percentage, 3 a typed amount, 4 everything
        const char* typed; // for the typed amount
        BigRational stake;
    };
    // The stake is kept between zero and the money held. Typing 250 with 80 in hand would give 200
    // and is cut to 80, and 10 % of a debt of 50 gives 0 rather than a negative stake.
    const Case cases[] = {
        {"1% of a little", BigRational(7), 0, "", BigRational("0.07")},
        {"5% of a little", BigRational(7), 1, "", BigRational("0.35")},
        {"10% of a little", BigRational(7), 2, "", BigRational("0.7")},
        {"all of a little", BigRational(7), 4, "", BigRational(7)},
        {"1% of a fortune", fortune, 0, "", BigRational("1234567890123456789012345678.9")},
        {"typed 37% of a fortune", fortune, 3, "37", BigRational("45679011934567901193456790119.3")},
        {"all of a fortune", fortune, 4, "", fortune},
        {"typed 250% is all", BigRational(80), 3, "250", BigRational(80)},
        {"no money, no stake", BigRational(0), 4, "", BigRational(0)},
        {"a debt stakes nothing", BigRational(-50), 2, "", BigRational(0)},
    };
    for (const Case& c : cases) {
        // The money is set before the button is chosen, and the screen is not reopened between
        // cases, so each case also replaces the selection left by the one before.
        State().Money = c.money;
        if (c.button == 3) {
            TypeAmount(c.typed);
        } else {
            Tap(AmountButton(static_cast<std::size_t>(c.button)));
        }
        Settle(0.05);
        EXPECT_EQ(Bet().GetBetValue().ToString(), c.stake.ToString()) << c.name;
        EXPECT_EQ(AmountButton(static_cast<std::size_t>(c.button)).IsSelected(), true) << c.name;
        EXPECT_EQ(Text(Bet().totalBetValueText), Gameplay::GetMoneyString(c.stake)) << c.name;
    }

    // The stake follows the money up to the moment Deal is pressed.
    Tap(AmountButton(1));
    // The 5 % button was tapped while the money still stood at the last case's -50. The $100 can
    // therefore only come from working out 5 % of 2000 afterwards.
    State().Money = BigRational(2000);
    Settle(0.05);
    EXPECT_EQ(Text(Bet().totalBetValueText), "$100");
    Deal();
    EXPECT_EQ(Table().BetValue(), BigRational(100));
    EXPECT_EQ(Text(Table().betValueText), "$100");
}

TEST_F(CasinoScreensTest, AnOddTypedAmountIsRefusedWithAMessageAndACancelledOneChangesNothing) {
    OpenBetScreen();
    Tap(AmountButton(2));
    Engine::LogCapture log;
    // Zero, a row of zeros and an empty entry are each confirmed and refused. The earlier 10 %
    // choice stays selected, the input block is lifted, and each attempt logs one warning, which
    // makes three.
    for (const char* odd : {"0", "000", ""}) {
        TypeAmount(odd);
        EXPECT_EQ(Bet().CurrentBuySellAmount(), 10) << odd;
        EXPECT_EQ(AmountButton(2).IsSelected(), true) << odd;
        EXPECT_FALSE(Bet().AmountEnteringInProgress()) << odd;
        EXPECT_FALSE(Bet().globalInputBlock->IsActiveSelf()) << odd;
        EXPECT_EQ(Warning(), CasinoBetScreen::RefusedEntryText) << odd;
    }
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3u);

    Settle(2.0);
    // 42 would be a valid percentage, so the unchanged 10 shows that cancelling discards it. The
    // warning count stays at three because a cancelled entry is not a refused one.
    TypeAmount("42", false);
    EXPECT_EQ(Bet().CurrentBuySellAmount(), 10);
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 3u);

    // Tapping beside the pad while it is open closes it without a value.
    Tap(AmountButton(3));
    EXPECT_TRUE(Bet().globalInputBlock->IsActiveSelf());
    Engine::OnScreenKeyboard::Current()->Type("55");
    Bet().CloseKeyboard();
    Settle(0.05);
    EXPECT_EQ(Bet().CurrentBuySellAmount(), 10);
    EXPECT_FALSE(Bet().AmountEnteringInProgress());

    // The largest 32-bit signed value is still accepted. One more yields no amount instead of
    // wrapping round, and a sign or a trailing letter is refused as well.
    EXPECT_EQ(TypedAmount::Read("2147483647").amount, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(TypedAmount::Read("2147483648").amount, std::nullopt);
    EXPECT_EQ(TypedAmount::Read("-5").amount, std::nullopt);
    EXPECT_EQ(TypedAmount::Read("5x").amount, std::nullopt);
}

TEST_F(CasinoScreensTest, ANaturalPlaysTheDealAndSettlesWithoutAPlayerTurn) {
    StackNextDeal({C(R::Ace, S::Spades), C(R::Nine), C(R::King, S::Hearts), C(R::Seven)});
    OpenBetScreen();
    Tap(AmountButton(2)); // 10 % of 1000
    Deal();
    // The rules have already finished the round, although not one of the four dealt cards has been
    // shown yet.
    EXPECT_EQ(Table().Game()->State(), RoundState::RoundOver);
    EXPECT_EQ(Table().PendingAnimations(), 4u);
    // Every card waits collapsed for its animation.
    for (const auto* pool : {&Table().playerCardsPool, &Table().dealerCardsPool}) {
        for (const auto& view : pool->Instances()) {
            EXPECT_EQ(view->GetSceneObject().GetLocalScale().y, 0.0f);
        }
    }
    EXPECT_FALSE(HitPlayable());
    EXPECT_EQ(Table().hitButton->GetSceneObject().GetComponent<Engine::InterfaceImage>()->GetOverrideSprite(),
              Table().inactiveButtonSprite);

    // The cards play at 0.5, 0.725, 0.95 and 1.175 s. The checks fall at 0.45, 0.55, 0.775 and
    // 1.225 s, so the pending count reads 4, 3, 2 and 0.
    Settle(0.45);
    EXPECT_EQ(Table().PendingAnimations(), 4u);
    Settle(0.1);
    EXPECT_EQ(Table().PendingAnimations(), 3u);
    Settle(0.225);
    EXPECT_EQ(Table().PendingAnimations(), 2u);
    EXPECT_FALSE(HitPlayable());
    Settle(0.45);
    EXPECT_EQ(Table().PendingAnimations(), 0u);
    EXPECT_EQ(State().Money, BigRational(1000));
    // Running frame by frame stops right where the money changes, so the waits after it count from
    // that moment. The popup is still closed 0.15 s later and open after 0.25 s.
    ASSERT_TRUE(RunUntil([this] { return State().Money != BigRational(1000); }, 0.5));
    // A natural pays the stake once, like any other win: 1000 + 100. The same 100 is added to the
    // total earned.
    EXPECT_EQ(State().Money, BigRational(1100));
    EXPECT_EQ(State().TotalEarnedMoney.Value(), BigRational(100));
    // The result shows a moment after the money moved.
    EXPECT_NE(Result().IsOpen(), true);
    Settle(0.15);
    EXPECT_NE(Result().IsOpen(), true);
    Settle(0.1);
    EXPECT_EQ(Result().IsOpen(), true);
    EXPECT_EQ(Text(Result().titleText), "You've won!");
    EXPECT_EQ(Text(Result().moneyText), "$100");
    EXPECT_EQ(Result().moneyText->GetColor(), Result().winTextColor);
    EXPECT_FALSE(HitPlayable());
    EXPECT_TRUE(HoleCardCovered());
    for (const auto* pool : {&Table().playerCardsPool, &Table().dealerCardsPool}) {
        for (const auto& view : pool->Instances()) {
            EXPECT_EQ(view->GetSceneObject().GetLocalScale().y, 1.0f);
        }
    }
    // The hole card was never turned, so the dealer's score stays hidden. The player's Ace and
    // King read as both 11 and 21.
    EXPECT_EQ(Text(Table().dealerHandValueText), "?");
    EXPECT_EQ(Text(Table().playerHandValueText), "11/21");
    const auto& presets = haptics.Recorder().Presets();
    EXPECT_NE(std::find(presets.begin(), presets.end(), Engine::HapticPreset::Success), presets.end());

    // The money moved once: more frames change nothing.
    Settle(3.0);
    EXPECT_EQ(State().Money, BigRational(1100));
}

TEST_F(CasinoScreensTest, ABustLosesTheStakeAtOnceAndTheDealerNeverReveals) {
    StackNextDeal({C(R::Ten), C(R::Nine), C(R::Six), C(R::Seven), C(R::King)});
    OpenBetScreen();
    Tap(AmountButton(1)); // 5 % of 1000
    Deal();
    // Hit cannot be pressed while the deal is still being animated.
    Tap(*Table().hitButton);
    EXPECT_EQ(Table().Game()->PlayerHand().size(), 2u);
    PlayDealAnimations();
    ASSERT_TRUE(HitPlayable());
    EXPECT_EQ(Text(Table().playerHandValueText), "16");
    EXPECT_EQ(Text(Table().dealerHandValueText), "?");

    Tap(*Table().hitButton);
    EXPECT_EQ(Table().Game()->State(), RoundState::RoundOver);
    EXPECT_FALSE(HitPlayable());
    // The score follows once the drawn card's animation has played.
    EXPECT_EQ(Text(Table().playerHandValueText), "16");
    Settle(0.3);
    EXPECT_EQ(Text(Table().playerHandValueText), "26");
    // The stake of 50 has left the 1000 by now, while the popup needs the further wait below.
    EXPECT_EQ(State().Money, BigRational(950));
    Settle(0.3);
    EXPECT_EQ(Text(Result().titleText), "You've lost!");
    EXPECT_EQ(Text(Result().moneyText), "-$50");
    EXPECT_EQ(Result().moneyText->GetColor(), Result().loseTextColor);
    EXPECT_TRUE(HoleCardCovered());
    // A loss lowers the money held but leaves the total earned untouched.
    EXPECT_EQ(State().TotalEarnedMoney.Value(), BigRational(0));
}

TEST_F(CasinoScreensTest, StandingOnAPushRevealsTheHoleCardAndChangesNoMoney) {
    StackNextDeal({C(R::Ten), C(R::Ten, S::Hearts), C(R::Queen), C(R::Jack)});
    OpenBetScreen();
    Deal();
    PlayDealAnimations();
    Tap(*Table().standButton);
    EXPECT_EQ(Table().Game()->Result, RoundResultType::Draw);
    // Both hands hold 20, so the dealer draws nothing and turning the hole card is the one
    // animation queued.
    EXPECT_EQ(Table().PendingAnimations(), 1u);
    EXPECT_TRUE(HoleCardCovered());
    // The scores show the whole hands, so the dealer's switches when the reveal plays.
    EXPECT_EQ(Text(Table().dealerHandValueText), "?");
    Settle(0.05);
    EXPECT_EQ(Text(Table().dealerHandValueText), "20");
    // The score changes early in the reveal, while the cover is checked only after 0.25 s in all.
    Settle(0.2);
    EXPECT_FALSE(HoleCardCovered());
    Settle(0.6);
    EXPECT_EQ(Text(Result().titleText), "Draw!");
    EXPECT_EQ(Text(Result().moneyText), "$0");
    EXPECT_EQ(Result().moneyText->GetColor(), Result().drawTextColor);
    EXPECT_EQ(State().Money, BigRational(1000));
}

TEST_F(CasinoScreensTest, ASoftHandShowsBothTotalsAndALongHandIsSqueezed) {
    // Player: Ace, Six, then four small cards; the dealer stands on 18 when asked.
    StackNextDeal({C(R::Ace), C(R::Nine), C(R::Six), C(R::Nine, S::Hearts), C(R::Two), C(R::Two, S::Hearts),
                   C(R::Two, S::Spades), C(R::Three)});
    OpenBetScreen();
    Deal();
    PlayDealAnimations();
    EXPECT_EQ(Text(Table().playerHandValueText), "7/17");
    // The totals run 17, 19, 21, then 13 once the third Two turns the Ace into 1, and 16 with the
    // Three. The hand reaches 21 on the way and can still be hit.
    for (int hit = 0; hit < 4; ++hit) {
        Tap(*Table().hitButton);
        Settle(0.3);
    }
    ASSERT_EQ(Table().Game()->PlayerHand().size(), 6u);
    EXPECT_EQ(Text(Table().playerHandValueText), "16");
    const auto origin = Table()
                            .playerCardsPool.InstanceTemplate()
                            ->GetSceneObject()
                            .GetComponent<Engine::InterfaceRect>()
                            ->GetAnchoredPosition();
    const auto& views = Table().playerCardsPool.Instances();
    for (std::size_t i = 0; i < 6; ++i) {
        const auto position = views[i]->GetSceneObject().GetComponent<Engine::InterfaceRect>()->GetAnchoredPosition();
        // The cards share a width of 500, measured from the template's position. With six cards
        // each step is about 83.33, so the last one sits about 416.67 to the right.
        EXPECT_NEAR(position.x - origin.x, 500.0f / 6.0f * static_cast<float>(i), 0.01f) << i;
        EXPECT_EQ(position.y, origin.y);
        EXPECT_EQ(views[i]->Card(), Table().Game()->PlayerHand()[i]);
    }
    EXPECT_EQ(Text(views[5]->upperValueText), "3");
    EXPECT_EQ(Text(views[0]->lowerValueText), "A");
}

TEST_F(CasinoScreensTest, TheCardViewPaintsTheSuitAndRankOfItsCard) {
    CasinoCard& view = *Table().playerCardsPool.InstanceTemplate();
    struct Case {
        Card card;
        const char* rank;
        // A pointer to member lets a case name its sprite before there is a view to read it from.
        // The loop applies it to the view under test.
        Engine::SpritePtr CasinoCard::*symbol;
        bool red;
    };
    const Case cases[] = {
        {C(R::Ten, S::Hearts), "10", &CasinoCard::heartSymbolSprite, true},
        {C(R::Queen, S::Diamonds), "Q", &CasinoCard::diamondSymbolSprite, true},
        {C(R::Two, S::Clubs), "2", &CasinoCard::clubSymbolSprite, false},
        {C(R::Ace, S::Spades), "A", &CasinoCard::spadeSymbolSprite, false},
    };
    for (const Case& c : cases) {
        view.Set(std::make_shared<TableCard>(c.card, false));
        EXPECT_EQ(Text(view.upperValueText), c.rank);
        EXPECT_EQ(Text(view.lowerValueText), c.rank);
        EXPECT_EQ(view.symbolImage->GetSprite(), view.*c.symbol);
        EXPECT_EQ(view.upperValueText->GetColor(), c.red ? view.redTextColor : view.blackTextColor);
    }
}

TEST_F(CasinoScreensTest, TheBarsAndTabsAreBlockedOnlyWhileTheTableIsOpen) {
    // The player's natural ends the round without any tap, so waiting is enough to reach the
    // result popup. The factory stays in place, and the second round further down ends the same
    // way.
    StackNextDeal({C(R::Ace), C(R::Nine), C(R::King), C(R::Seven)});
    OpenBetScreen();
    EXPECT_FALSE(TopBarBlocked());
    EXPECT_FALSE(BottomBarBlocked());
    Deal();
    EXPECT_TRUE(TopBarBlocked());
    EXPECT_TRUE(BottomBarBlocked());
    Settle(0.3);
    EXPECT_FALSE(TabsShown());
    // A blocked bottom bar leads nowhere.
    Tap("BottomBar/Panel/Work");
    Settle(0.3);
    EXPECT_EQ(Table().IsOpen(), true);

    Settle(2.0);
    ASSERT_EQ(Result().IsOpen(), true);
    // The popup lies over a table that is still open, so the bars stay blocked until the new round
    // button closes both.
    EXPECT_TRUE(TopBarBlocked());
    Tap(*Result().newRoundButton);
    Settle(0.5);
    EXPECT_EQ(Table().IsOpen(), false);
    EXPECT_EQ(Bet().IsOpen(), true);
    EXPECT_FALSE(TopBarBlocked());
    EXPECT_FALSE(BottomBarBlocked());
    EXPECT_TRUE(TabsShown());

    // The table closes twice on a new round (the popup, then its slide-out); the next round blocks again.
    Deal();
    EXPECT_TRUE(TopBarBlocked());
    Settle(0.3);
    EXPECT_FALSE(TabsShown());
    Settle(2.0);
    Tap(*Result().newRoundButton);
    Settle(0.5);
    EXPECT_FALSE(TopBarBlocked());
    EXPECT_TRUE(TabsShown());
}

TEST_F(CasinoScreensTest, TheNewRoundButtonStartsOneFreshTableOnly) {
    StackNextDeal({C(R::Ace), C(R::Nine), C(R::King), C(R::Seven)});
    OpenBetScreen();
    Deal();
    Settle(2.5);
    ASSERT_EQ(Result().IsOpen(), true);
    int bets = 0;
    // Counting the factory's calls shows when a game is made. Two quick taps on the new round
    // button make none, and the single Deal afterwards makes exactly one.
    Table().gameFactory = [&bets] {
        ++bets;
        return std::make_shared<BlackjackGame>();
    };
    Tap(*Result().newRoundButton);
    Tap(*Result().newRoundButton);
    Settle(0.5);
    EXPECT_EQ(Result().IsOpen(), false);
    EXPECT_EQ(Table().Game(), nullptr);
    EXPECT_EQ(bets, 0);
    Deal();
    EXPECT_EQ(bets, 1);
    // Four cards are missing from the 52, so only one deal took place.
    EXPECT_EQ(Table().Game()->GetDeck().CardsRemaining(), 48);
}

TEST_F(CasinoScreensTest, AnAbandonedRoundMovesNoMoneyAndFreesTheBars) {
    StackNextDeal({C(R::Ten), C(R::Nine), C(R::Six), C(R::Seven), C(R::King)});
    OpenBetScreen();
    Deal();
    PlayDealAnimations();
    // The King brings the hand to 26 and the rules end the round at once, but the stake is taken
    // only later, after the card's animation.
    Tap(*Table().hitButton);
    // Leaving the casino before the bust is settled drops the round.
    Casino().OpenImpl(false);
    // Three seconds is well past the moment a bust would have been settled, so the unchanged 1000
    // shows that the pending loss was dropped with the round.
    Settle(3.0);
    EXPECT_EQ(Table().IsOpen(), false);
    EXPECT_EQ(Table().Game(), nullptr);
    EXPECT_EQ(State().Money, BigRational(1000));
    EXPECT_NE(Result().IsOpen(), true);
    EXPECT_FALSE(TopBarBlocked());
    EXPECT_FALSE(BottomBarBlocked());
}

TEST_F(CasinoScreensTest, AStakeNeverExceedsTheMoneyAndALossNeverTakesMoreThanIsHeld) {
    StackNextDeal({C(R::Ten), C(R::Nine), C(R::Six), C(R::Seven), C(R::King)});
    OpenBetScreen();
    Tap(AmountButton(4));
    Deal();
    EXPECT_EQ(Table().BetValue(), BigRational(1000));
    PlayDealAnimations();
    // The money shrinks while the round is open; the bust takes only what is left.
    State().Money = BigRational(300);
    Tap(*Table().hitButton);
    Settle(0.6);
    // The stake was 1000 but only 300 is left, so the loss stops at 300. The balance ends at 0
    // instead of -700, and the popup names the amount really taken.
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_EQ(Text(Result().moneyText), "-$300");

    Tap(*Result().newRoundButton);
    Settle(0.5);
    Engine::LogCapture log;
    State().Money = BigRational(40);
    // Calling Open directly goes round the bet screen, which shows that the table applies the
    // limit itself and cuts 90 to the 40 held.
    Table().Open(BigRational(90));
    EXPECT_EQ(Table().BetValue(), BigRational(40));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "limited to the money held"));
    // Opening the open table again deals nothing new.
    const BlackjackGame* game = Table().Game();
    // The stacked deal gives the player 16, so the round is still waiting for a move. The second
    // call keeps both the game and the stake of 40.
    Table().Open(BigRational(10));
    EXPECT_EQ(Table().Game(), game);
    EXPECT_EQ(Table().BetValue(), BigRational(40));
}

// The score text comes from a static function, so this test needs neither the fixture nor a scene.
TEST(CasinoBlackJackScreenTest, ScoresReadAsTheHandsAreJudged) {
    struct Case {
        HandValue value;
        const char* text;
    };
    // A total of -1 reads as "?" even though the last field holds 9. Both totals appear, low one
    // first, only where the first flag is set, so 17 with a low total of 7 becomes "7/17". The
    // other cases show the total alone.
    const Case cases[] = {
        {{-1, false, false, false, true, 9}, "?"},
        {{17, true, false, false, false, 7}, "7/17"},
        {{25, false, false, true, false, 25}, "25"},
        {{21, false, true, false, false, 21}, "21"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CasinoBlackJackScreen::GetHandValueScoreText(c.value), c.text);
    }
}

} // namespace
