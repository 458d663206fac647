/*
 * Tests the bank side of the game's interface, from single widgets to the whole authored scene. An
 * amount button, the reader of typed numbers and the price chart are tried alone; the other tests
 * start the game, tap objects by their path and compare labels and buttons with the game state.
 * Changes to the configuration tables are made before Begin, which starts the game with them.
 * After a tap or a direct change of state, a test often lets some time pass so that the screen can
 * redraw.
 */
#include "InterfaceSceneFixture.hpp"
#include "UiTestScene.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/ui/InterfaceImage.hpp"
#include "engine/ui/OnScreenKeyboard.hpp"
#include "engine/ui/RichTextLabel.hpp"
#include "game/ui/DepositScreen.hpp"
#include "game/ui/InvestScreen.hpp"
#include "game/ui/MainUI.hpp"
#include "game/ui/SharesAmountButton.hpp"
#include "game/ui/StatusNotification.hpp"
#include "game/ui/StockGraphView.hpp"
#include "game/ui/TypedAmount.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace Quelt;
using Engine::BigInteger;

TEST(SharesAmountButtonTest, StartsUnselectedRelaysTapsAndShowsItsHighlightOnlyWhileSelected) {
    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
    Engine::SceneObject& object = scene.Object("Amount", nullptr, {100, 60});
    object.AddComponent<Engine::InterfaceImage>().SetRaycastTarget(true);
    Engine::SceneObject& highlight = scene.Object("Selected", &object, {100, 60});
    scene.Object("Caption", &object, {100, 60}).AddComponent<Engine::RichTextLabel>();
    auto& amount = object.AddComponent<SharesAmountButton>();
    // The button and the highlight are assigned after the component is added, so a frame runs
    // before anything is checked or tapped.
    amount.button = &object.AddComponent<Engine::Button>();
    amount.selectedBackground = &highlight;
    int clicks = 0;
    amount.OnClick().Subscribe([&] { ++clicks; });
    scene.Frames(1);
    EXPECT_EQ(amount.IsSelected(), false);
    EXPECT_FALSE(highlight.IsActiveSelf());

    EXPECT_TRUE(scene.Tap(object));
    EXPECT_EQ(clicks, 1);
    // A tap only reports; the owner selects.
    EXPECT_EQ(amount.IsSelected(), false);
    amount.SetSelected(true);
    EXPECT_TRUE(highlight.IsActiveSelf());
    // Raises the same event as a real tap but without the button, so the count goes from 1 to 2
    // and the selection stays as it was.
    amount.NotifyClicked();
    EXPECT_EQ(clicks, 2);
    amount.SetSelected(false);
    EXPECT_FALSE(highlight.IsActiveSelf());
    amount.SetText("Max");
    EXPECT_EQ(amount.GetText(), "Max");
}

TEST(TypedAmountTest, OnlyAWholeNumberAboveZeroThatFitsIsTaken) {
    // A reading carries either an amount and an empty refusal, or no amount and the text that says
    // why.
    struct Case {
        const char* text;
        std::optional<int> amount;
        const char* refusal;
    };
    // Blanks around the number are dropped, but the rest must be a number to its last character,
    // so 12abc is refused. The sign is judged before the size: -99999999999 does not fit an int,
    // yet it is refused as not positive, not as too large. 2147483648 is one more than the largest
    // 32-bit int.
    const Case cases[] = {
        {"12", 12, ""},
        {" 7 ", 7, ""},
        {"999999999", 999999999, ""},
        {"", std::nullopt, TypedAmount::EmptyText},
        {"   ", std::nullopt, TypedAmount::EmptyText},
        {"abc", std::nullopt, TypedAmount::NotANumberText},
        {"12abc", std::nullopt, TypedAmount::NotANumberText},
        {"1.5", std::nullopt, TypedAmount::NotANumberText},
        {"-", std::nullopt, TypedAmount::NotANumberText},
        {"0", std::nullopt, TypedAmount::NotPositiveText},
        {"-5", std::nullopt, TypedAmount::NotPositiveText},
        {"-99999999999", std::nullopt, TypedAmount::NotPositiveText},
        {"2147483648", std::nullopt, TypedAmount::TooLargeText},
        {"99999999999999999999", std::nullopt, TypedAmount::TooLargeText},
    };
    for (const Case& test : cases) {
        const TypedAmount::Reading reading = TypedAmount::Read(test.text);
        // The text is quoted in the message because blank and empty cases would look the same
        // without quotes.
        EXPECT_EQ(reading.amount, test.amount) << '"' << test.text << '"';
        EXPECT_EQ(reading.refusal, test.refusal) << '"' << test.text << '"';
    }
}

// The chart alone, on a rectangle with one marker of each kind as templates.
class StockGraphViewTest : public ::testing::Test {
protected:
    StockGraphViewTest() {
        Engine::SceneObject& area = scene.Object("Chart", nullptr, {400, 200});
        graph = &area.AddComponent<StockGraphView>();
        graph->lineRenderer = &area.AddComponent<Engine::InterfaceLineRenderer>();
        graph->buyMarkersPool.SetInstanceTemplate(&scene.Rect("Buy", &area, {10, 10}));
        graph->sellMarkersPool.SetInstanceTemplate(&scene.Rect("Sell", &area, {10, 10}));
        // Switched off on purpose before the first frame: the view has to turn relative size on by
        // itself, since it hands the line points between 0 and 1, not pixels.
        graph->lineRenderer->SetRelativeSize(false);
        scene.Frames(1);
    }
    Engine::Vector2 Anchor(Utility::FieldPool<Engine::InterfaceRect>& pool, std::size_t index) {
        // A marker is placed by its anchor, so this is its position as a fraction of the chart.
        // Put-away markers stay in the list, so finding an instance here does not mean that it
        // shows; at() throws if there is none.
        return pool.Instances().at(index)->GetAnchorMin();
    }

    Engine::HeadlessDriver driver;
    Testing::UiTestScene scene{driver};
    StockGraphView* graph = nullptr;
};

TEST_F(StockGraphViewTest, PointsSpanTheUnitSquareAndMarkersFollowTheirHourAndPrice) {
    EXPECT_TRUE(graph->lineRenderer->IsRelativeSize());
    // The arguments are the prices, the first and last hour of the window, the buys, the sells,
    // the marker scale and the line thickness. Prices run from 2 to 4, so 3 lies at (3 - 2) / (4 -
    // 2) = 0.5. Hour 15 of 10..20 lies at 0.5 as well, and hour 5 at (5 - 10) / 10 = -0.5. A price
    // of 5 would give 1.5 and is cut to 1, while the hour is not limited.
    graph->SetGraphData({2.0f, 4.0f, 3.0f}, Engine::Decimal(10), Engine::Decimal(20),
                        {{Engine::Decimal(15), 3.0f}, {Engine::Decimal(5), 5.0f}}, {{Engine::Decimal(20), 2.0f}}, 0.5f,
                        7.0f);
    const auto& points = graph->lineRenderer->GetPoints();
    ASSERT_EQ(points.size(), 3u);
    // The points are spread evenly over the width whatever the hours are: three prices stand at 0,
    // 0.5 and 1.
    EXPECT_EQ(points[0], Engine::Vector2(0.0f, 0.0f));
    EXPECT_EQ(points[1], Engine::Vector2(0.5f, 1.0f));
    EXPECT_EQ(points[2], Engine::Vector2(1.0f, 0.5f));
    EXPECT_EQ(graph->lineRenderer->GetLineThickness(), 7.0f);
    ASSERT_EQ(graph->buyMarkersPool.Instances().size(), 2u);
    EXPECT_EQ(Anchor(graph->buyMarkersPool, 0), Engine::Vector2(0.5f, 0.5f));
    // Older than the window: left of the chart; above the highest price: clamped to the top.
    EXPECT_EQ(Anchor(graph->buyMarkersPool, 1), Engine::Vector2(-0.5f, 1.0f));
    EXPECT_EQ(Anchor(graph->sellMarkersPool, 0), Engine::Vector2(1.0f, 0.0f));
    EXPECT_EQ(graph->sellMarkersPool.Instances()[0]->GetLocalScale().x, 0.5f);

    // Fewer markers next time: the extra ones are put away.
    graph->SetGraphData({2.0f, 4.0f}, Engine::Decimal(10), Engine::Decimal(20), {}, {}, 1.0f, 1.0f);
    EXPECT_FALSE(graph->buyMarkersPool.Instances()[0]->GetSceneObject().IsActiveSelf());
}

TEST_F(StockGraphViewTest, FlatLonelyAndEmptyDataStayOnTheChart) {
    // Highest and lowest price are equal and the window starts where it ends, so both divisions
    // would be by zero. The heights fall to 0 instead of becoming NaN.
    graph->SetGraphData({3.0f, 3.0f, 3.0f}, Engine::Decimal(10), Engine::Decimal(10), {{Engine::Decimal(12), 3.0f}}, {},
                        1.0f, 2.0f);
    for (const auto& point : graph->lineRenderer->GetPoints()) {
        EXPECT_EQ(point.y, 0.0f);
    }
    // A window of no length puts every marker at its left edge.
    EXPECT_EQ(Anchor(graph->buyMarkersPool, 0), Engine::Vector2(0.0f, 0.0f));

    // A window of next to no length with a trade far from it.
    const Engine::Decimal tiny = Engine::Decimal::Parse("0.0000000000000000000000000001");
    // A million hours divided by a window of 1e-28 is about 1e34. The checks ask just for the
    // right side and a large distance, not for an exact value.
    graph->SetGraphData({3.0f, 3.0f}, Engine::Decimal(0), tiny, {{Engine::Decimal(-1000000), 3.0f}},
                        {{Engine::Decimal(1000000), 3.0f}}, 1.0f, 2.0f);
    EXPECT_LT(Anchor(graph->buyMarkersPool, 0).x, -1000.0f);
    EXPECT_GT(Anchor(graph->sellMarkersPool, 0).x, 1000.0f);

    // With a single price there is no step between points to divide by, so it has to land at the
    // left edge.
    graph->SetGraphData({3.0f}, Engine::Decimal(10), Engine::Decimal(10), {}, {}, 1.0f, 2.0f);
    ASSERT_EQ(graph->lineRenderer->GetPoints().size(), 1u);
    EXPECT_EQ(graph->lineRenderer->GetPoints()[0], Engine::Vector2(0.0f, 0.0f));

    // Without prices the old points are removed, but the call stops before it sets the thickness:
    // it stays at the 2 of the call before and does not become 9.
    graph->SetGraphData({}, Engine::Decimal(10), Engine::Decimal(10), {{Engine::Decimal(12), 3.0f}}, {}, 1.0f, 9.0f);
    EXPECT_TRUE(graph->lineRenderer->GetPoints().empty());
    EXPECT_EQ(graph->lineRenderer->GetLineThickness(), 2.0f);
}

// The bank tab of the authored interface. The test stock stays at 2.50 a share.
class BankScreensTest : public Testing::InterfaceSceneTest {
protected:
    // The current keyboard is reached through a static function, so one left open by a test could
    // still be found by the next.
    void TearDown() override { Engine::OnScreenKeyboard::CloseAll(); }

    // Starts the game and opens the bank tab, with time for each to finish. The tables have to be
    // changed before this call; the game state is set after it.
    void Begin() {
        StartGame();
        Settle(0.5);
        EXPECT_TRUE(Tap("BottomBar/Panel/Bank"));
        Settle(0.5);
    }
    InvestScreen& Invest() { return *parts.mainUI->investScreen; }
    DepositScreen& Deposit() { return *parts.mainUI->depositScreen; }
    GameState& State() { return gameplay->GameState(); }
    // The address of this stock is the key under which shares and purchase values are stored. It
    // needs at least one stock, because front() of an empty list is undefined.
    const Stock& FirstStock() { return configuration->Stocks().front(); }
    BigInteger Owned() { return State().OwnedStockShares.GetValue(&FirstStock()); }
    // Wraps the game's own formatter, so the tests compare with what it gives for a value and do
    // not fix its notation. The flag chooses whether decimals show.
    static std::string Money(const BigRational& value, bool decimals = false) {
        return Gameplay::GetMoneyString(value, true, decimals, false, true);
    }
    // Taps amount button 0-4: 1, 5, 10, the typed amount, the maximum.
    void TapAmount(int index) {
        EXPECT_TRUE(Tap("Screens/InvestScreen/Amounts/Amount" + std::to_string(index)));
        Settle(0.1);
    }
    void TapPercentage(int index) {
        EXPECT_TRUE(Tap("Screens/DepositScreen/Amounts/Amount" + std::to_string(index)));
        Settle(0.1);
    }
    // Checks two things that must agree: the button's interactable flag and the absence of an
    // override image. A target graphic that is not an image counts as disabled looks, so an
    // enabled button without one fails here.
    bool Usable(const Engine::Ref<Engine::Button>& button) {
        auto* image = dynamic_cast<Engine::InterfaceImage*>(button->GetTargetGraphic());
        const bool plain = image != nullptr && image->GetOverrideSprite() == nullptr;
        EXPECT_EQ(plain, button->GetInteractable()) << "the disabled image goes with the disabled button";
        return button->GetInteractable();
    }
    std::string Text(const Engine::Ref<Engine::RichTextLabel>& label) { return label->GetText(); }
    // The text last written to the notification. It does not tell whether the notification is on
    // screen.
    std::string Warning() { return parts.statusWarnings->universalWarning->textField->GetText(); }
    // Types on the number pad the typed-amount button opened and confirms.
    void TypeAmount(const std::string& digits) {
        // Button 3 opens the number pad and does not choose an amount by itself; the amount
        // changes when the pad is confirmed.
        TapAmount(3);
        auto keyboard = Engine::OnScreenKeyboard::Current();
        // A fatal check in a helper ends the helper, not the test, which then goes on to its own
        // checks with nothing typed.
        ASSERT_NE(keyboard, nullptr);
        keyboard->Type(digits);
        keyboard->Confirm();
        Settle(0.1);
    }
};

TEST_F(BankScreensTest, TheBankButtonOpensTheInvestScreenOnTheFirstStockWithOneShareChosen) {
    // Added before the game starts and behind the default stock, so the screen still has to open
    // on the first one.
    tables.stocks.emplace_back("ORBM", "Orbital Mining", 900.0f, std::vector<Stock::Layer>{});
    Begin();
    EXPECT_EQ(Invest().IsOpened(), true);
    EXPECT_NE(Deposit().IsOpened(), true);
    EXPECT_TRUE(Get("Screens/BankTabs").IsActiveSelf());
    EXPECT_EQ(Invest().CurrentStock(), &FirstStock());
    EXPECT_EQ(Text(Invest().stocksDropdownLabel), "Sunleaf Farms - " + Money(BigRational(2.5), true));
    EXPECT_EQ(Text(Invest().timeFrameButtonText), "1 Day");
    // The amount is already 1 and button 0 already marked, without a tap on any amount.
    EXPECT_EQ(Invest().CurrentBuySellAmount(), BigInteger(1));
    EXPECT_EQ(Invest().buySellAmountButtons[0]->IsSelected(), true);
    const char* captions[] = {"1", "5", "10", "Input", "Max"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Invest().buySellAmountButtons[static_cast<std::size_t>(i)]->GetText(), captions[i]);
    }
    EXPECT_EQ(Text(Invest().buyButtonAmountTextField), "1 share");
    EXPECT_FALSE(Get("Screens/InvestScreen/StockMenu").IsActiveSelf());

    // The drop-down lists every stock with its price and shares held; an entry makes its stock current.
    EXPECT_TRUE(Tap("Screens/InvestScreen/StockChoice"));
    Settle(0.1);
    EXPECT_TRUE(Get("Screens/InvestScreen/StockMenu").IsActiveSelf());
    // A reference to the pool's own list, filled once the menu has opened. There is one entry for
    // each stock, in the order of the configuration.
    auto& entries = Invest().stockDropdownItemsPool.Instances();
    ASSERT_EQ(entries.size(), 2u);
    auto entryText = [&](std::size_t i) {
        return entries[i]->GetSceneObject().GetComponentInChildren<Engine::RichTextLabel>()->GetText();
    };
    EXPECT_EQ(entryText(0), "Sunleaf Farms - " + Money(BigRational(2.5), true) + " - 0");
    EXPECT_EQ(entryText(1), "Orbital Mining - " + Money(BigRational(900), true) + " - 0");
    // Entries are made at run time, so they are tapped as objects and not by an authored path.
    EXPECT_TRUE(interface.TapObject(entries[1]->GetSceneObject()));
    Settle(0.1);
    EXPECT_EQ(Invest().CurrentStock(), &configuration->Stocks()[1]);
    EXPECT_FALSE(Get("Screens/InvestScreen/StockMenu").IsActiveSelf());
    EXPECT_EQ(Text(Invest().stocksDropdownLabel), "Orbital Mining - " + Money(BigRational(900), true));

    // The scrim beside the list closes it too, leaving the stock as it was.
    EXPECT_TRUE(Tap("Screens/InvestScreen/StockChoice"));
    Settle(0.1);
    EXPECT_TRUE(Tap("Screens/InvestScreen/StockMenu/DropdownInputBlock"));
    Settle(0.1);
    EXPECT_FALSE(Get("Screens/InvestScreen/StockMenu").IsActiveSelf());
    EXPECT_EQ(Invest().CurrentStock(), &configuration->Stocks()[1]);
}

TEST_F(BankScreensTest, TheTabsSwitchBetweenInvestAndDepositAndKeepTheBankButtonSelected) {
    Begin();
    EXPECT_TRUE(Tap("Screens/BankTabs/DepositTab"));
    Settle(0.5);
    EXPECT_EQ(Deposit().IsOpened(), true);
    EXPECT_EQ(Invest().IsOpened(), false);
    EXPECT_TRUE(Get("Screens/BankTabs").IsActiveSelf());
    // Both tabs belong to the bank, so its button in the bottom bar stays marked when the deposit
    // screen replaces the invest screen.
    EXPECT_TRUE(Get("BottomBar/Panel/Bank/Selected").IsActiveSelf());
    EXPECT_TRUE(Tap("Screens/BankTabs/InvestTab"));
    Settle(0.5);
    EXPECT_EQ(Invest().IsOpened(), true);
    EXPECT_EQ(Deposit().IsOpened(), false);
    // Leaving the bank has to close the open screen and also hide the tab strip, which is an
    // object apart from the two screens.
    EXPECT_TRUE(Tap("BottomBar/Panel/Work"));
    Settle(0.5);
    EXPECT_EQ(Invest().IsOpened(), false);
    EXPECT_FALSE(Get("Screens/BankTabs").IsActiveSelf());
}

TEST_F(BankScreensTest, TheTimeFrameButtonCyclesThroughTheFourFramesAndWraps) {
    Begin();
    // The screen starts on 1 Day, so the first tap gives 1 Week and the fourth comes back round to
    // 1 Day. The label is read right after the tap, with no time in between.
    for (const char* name : {"1 Week", "1 Month", "1 Year", "1 Day"}) {
        EXPECT_TRUE(Tap("Screens/InvestScreen/TimeFrame"));
        EXPECT_EQ(Text(Invest().timeFrameButtonText), name);
        EXPECT_EQ(Invest().CurrentTimeFrame().Name, name);
    }
}

// Market hours per real hour, and the samples of the one-day frame (24 market hours): one a real second, at
// most a thousand, none for a frame shorter than half a second.
struct ChartCase {
    float scale;
    std::size_t samples;
};

class ChartSamplesTest : public BankScreensTest, public ::testing::WithParamInterface<ChartCase> {};

TEST_P(ChartSamplesTest, TheChartTakesOneSampleARealSecondUpToAThousand) {
    // Set before Begin, because the chart is already drawn when the bank tab has opened.
    tables.general.MarketTimeScale = GetParam().scale;
    Begin();
    EXPECT_EQ(Invest().stockGraphView->lineRenderer->GetPoints().size(), GetParam().samples);
    // Without samples the price now still shows.
    EXPECT_EQ(Text(Invest().stocksDropdownLabel), "Sunleaf Farms - " + Money(BigRational(2.5), true));
}

// The frame lasts 24 / scale * 3600 real seconds. Scale 60 gives 1440, cut to 1000; 172.8 gives
// 500; 86400 gives 1; 345600 gives a quarter of a second and so no sample. A scale of 0 would
// divide by zero and has to give no samples either.
INSTANTIATE_TEST_SUITE_P(Scales, ChartSamplesTest,
                         ::testing::Values(ChartCase{60.0f, 1000}, ChartCase{172.8f, 500}, ChartCase{86400.0f, 1},
                                           ChartCase{345600.0f, 0}, ChartCase{0.0f, 0}));

TEST_F(BankScreensTest, AFlatPriceDrawsAlongTheBottomWithTheTradesMarkedThere) {
    Begin();
    // Enough for the five shares chosen next, at 12.50, so that the purchase and the sale both go
    // through and each leaves one marker.
    State().Money = BigRational(100);
    TapAmount(1);
    EXPECT_TRUE(Tap("Screens/InvestScreen/Buy"));
    EXPECT_TRUE(Tap("Screens/InvestScreen/Sell"));
    const StockGraphView& graph = *Invest().stockGraphView;
    for (const auto& point : graph.lineRenderer->GetPoints()) {
        EXPECT_EQ(point.y, 0.0f);
    }
    ASSERT_EQ(graph.buyMarkersPool.Instances().size(), 1u);
    ASSERT_EQ(graph.sellMarkersPool.Instances().size(), 1u);
    // Traded just now: at the right edge, at the bottom.
    EXPECT_EQ(graph.buyMarkersPool.Instances()[0]->GetAnchorMin(), Engine::Vector2(1.0f, 0.0f));
    EXPECT_EQ(graph.sellMarkersPool.Instances()[0]->GetAnchorMin(), Engine::Vector2(1.0f, 0.0f));
    // The marker scale comes from the current time frame, so it changes together with the frame
    // the player picks.
    EXPECT_EQ(graph.buyMarkersPool.Instances()[0]->GetLocalScale().x, Invest().CurrentTimeFrame().MarkersScale);
}

TEST_F(BankScreensTest, BuyingNeedsMoneyForTheWholeAmountAndExactlyEnoughIsEnough) {
    Begin();
    // 5 shares cost 12.50.
    struct Case {
        BigRational money;
        bool usable;
    };
    // 7.50 would pay for three shares, but five are chosen, so the button is off: a part of the
    // chosen amount is not offered. With 12.50 the price is met exactly.
    for (const Case& test : {Case{BigRational(7.5), false}, Case{BigRational(12.5), true}}) {
        // The money is set before the amount is tapped, so the wait inside TapAmount covers the
        // redraw for both changes.
        State().Money = test.money;
        TapAmount(1);
        EXPECT_EQ(Text(Invest().buyButtonAmountTextField), "5 shares");
        EXPECT_EQ(Text(Invest().totalValueTextField),
                  "<sprite name=\"Money\"> " + Gameplay::GetMoneyString(BigRational(12.5), false, false));
        EXPECT_EQ(Usable(Invest().buyButton), test.usable);
    }
    EXPECT_TRUE(Tap("Screens/InvestScreen/Buy"));
    EXPECT_EQ(Owned(), BigInteger(5));
    // 12.50 - 12.50 leaves exactly 0, compared without a tolerance. The button is off at once, as
    // not even one share can be paid for.
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_FALSE(Usable(Invest().buyButton));
    EXPECT_EQ(Text(Invest().ownedSharesValueText), "5");
    EXPECT_EQ(Text(Invest().sharesValueText), Money(BigRational(12.5), true));
}

TEST_F(BankScreensTest, TheMaximumBuysWhatTheCashAllowsAndSellsEveryShare) {
    Begin();
    State().Money = BigRational(100);
    TapAmount(4);
    // -1 marks the maximum and is no real amount. Code that reads CurrentBuySellAmount has to test
    // for it before multiplying by a price.
    EXPECT_EQ(Invest().CurrentBuySellAmount(), BigInteger(-1));
    EXPECT_EQ(Invest().buySellAmountButtons[4]->IsSelected(), true);
    EXPECT_EQ(Invest().buySellAmountButtons[0]->IsSelected(), false);
    EXPECT_EQ(Text(Invest().buyButtonAmountTextField), "Max");
    EXPECT_EQ(Text(Invest().sellButtonAmountTextField), "Max");
    // The total shows the word and not a sum, since buying and selling the maximum would come to
    // different values.
    EXPECT_EQ(Text(Invest().totalValueTextField), "<sprite name=\"Money\"> Max");
    // Nothing held: nothing to sell.
    EXPECT_FALSE(Usable(Invest().sellButton));
    EXPECT_TRUE(Usable(Invest().buyButton));

    EXPECT_TRUE(Tap("Screens/InvestScreen/Buy"));
    // 100 / 2.50 = 40 shares, with nothing left over. The price does not move, so selling them
    // brings back exactly 100.
    EXPECT_EQ(Owned(), BigInteger(40));
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_FALSE(Usable(Invest().buyButton));
    EXPECT_TRUE(Usable(Invest().sellButton));
    EXPECT_TRUE(Tap("Screens/InvestScreen/Sell"));
    EXPECT_EQ(Owned(), BigInteger(0));
    EXPECT_EQ(State().Money, BigRational(100));
    EXPECT_FALSE(Usable(Invest().sellButton));
}

TEST_F(BankScreensTest, SellingMoreThanHeldIsRefusedByTheButton) {
    Begin();
    State().Money = BigRational(10);
    Settle(0.1);
    // One share is the amount on opening, so two taps at 2.50 leave two shares and 5.00 in cash.
    EXPECT_TRUE(Tap("Screens/InvestScreen/Buy"));
    EXPECT_TRUE(Tap("Screens/InvestScreen/Buy"));
    EXPECT_EQ(Owned(), BigInteger(2));
    TapAmount(1);
    EXPECT_FALSE(Usable(Invest().sellButton));
    // The tap still finds the object, so Tap returns true although the button is off. What counts
    // is that the two shares stay.
    EXPECT_TRUE(Tap("Screens/InvestScreen/Sell"));
    EXPECT_EQ(Owned(), BigInteger(2));
    // One share is no more than the two held, so the same button works again once the amount is
    // smaller.
    TapAmount(0);
    EXPECT_TRUE(Usable(Invest().sellButton));
}

TEST_F(BankScreensTest, ProfitShowsAPlusInTheProfitColourAndLossAMinusInTheLossColour) {
    Begin();
    // The shares are written straight into the state, with no purchase, so the test alone decides
    // what they are said to have cost.
    State().OwnedStockShares.SetValue(&FirstStock(), BigInteger(10));
    // The basis is the total paid for the ten shares; the profit is their value now minus this.
    struct Case {
        int basis;
        std::string text;
        bool profit;
    };
    // Ten shares are worth 25.00 now.
    const Case cases[] = {
        {25, "+" + Gameplay::GetMoneyString(BigRational(0), true, true, false, false), true},
        {20, "+" + Gameplay::GetMoneyString(BigRational(5), true, true, false, false), true},
        {30, "-" + Gameplay::GetMoneyString(BigRational(5), true, true, false, false), false},
    };
    for (const Case& test : cases) {
        State().TotalStocksBoughtValue.SetValue(&FirstStock(), BigRational(test.basis));
        // Redraws at once, so that each basis is checked without letting game time pass.
        Invest().UpdateUI();
        EXPECT_EQ(Text(Invest().profitLossValueText), test.text);
        EXPECT_EQ(Invest().profitLossValueText->GetColor(),
                  test.profit ? Invest().profitTextColor : Invest().lossTextColor);
    }
    // If the two colours were the same, the colour check in the loop could not tell a profit from
    // a loss.
    EXPECT_NE(Invest().profitTextColor, Invest().lossTextColor);
}

TEST_F(BankScreensTest, ATypedAmountAboveZeroSelectsTheTypedButton) {
    Begin();
    TapAmount(3);
    // While the pad is open the screen counts as busy, and a block covers it to catch taps. Both
    // have to end with the pad, whether it is confirmed, cancelled or refused.
    EXPECT_TRUE(Invest().AmountEnteringInProgress());
    EXPECT_TRUE(Get("Screens/InvestScreen/GlobalInputBlock").IsActiveSelf());
    auto keyboard = Engine::OnScreenKeyboard::Current();
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(keyboard->Options().layout, Engine::KeyboardLayout::NumberPad);
    EXPECT_EQ(keyboard->Options().placeholder, "Amount");
    // Nine digits reach at most 999999999, which fits an int, so a number typed on this pad cannot
    // be too large.
    EXPECT_EQ(keyboard->Options().characterLimit, 9);
    // Closed without an amount first; TypeAmount then has to be able to open a new pad.
    keyboard->Cancel();
    Settle(0.1);

    TypeAmount("12");
    EXPECT_EQ(Invest().CurrentBuySellAmount(), BigInteger(12));
    EXPECT_EQ(Invest().buySellAmountButtons[3]->IsSelected(), true);
    EXPECT_EQ(Invest().buySellAmountButtons[1]->IsSelected(), false);
    EXPECT_EQ(Text(Invest().buyButtonAmountTextField), "12 shares");
    EXPECT_FALSE(Invest().AmountEnteringInProgress());
    EXPECT_FALSE(Get("Screens/InvestScreen/GlobalInputBlock").IsActiveSelf());
}

TEST_F(BankScreensTest, AnOddTypedAmountLeavesTheAmountAndSaysWhy) {
    Begin();
    TapAmount(1);
    // Capturing starts after the game is up, so that messages from the start are not counted. Each
    // of the three refusals has to log one entry.
    Engine::LogCapture log;
    struct Case {
        const char* digits;
        const char* refusal;
    };
    // With a limit of nine digits, empty text and zero are the cases left to refuse. 000 is read
    // as the number zero, not as missing text.
    for (const Case& test : {Case{"", TypedAmount::EmptyText}, Case{"0", TypedAmount::NotPositiveText},
                             Case{"000", TypedAmount::NotPositiveText}}) {
        SCOPED_TRACE(test.digits);
        TypeAmount(test.digits);
        // Amount 5 was chosen before the pad opened. A refusal has to keep both the amount and its
        // mark on button 1, not fall back to one share.
        EXPECT_EQ(Invest().CurrentBuySellAmount(), BigInteger(5));
        EXPECT_EQ(Invest().buySellAmountButtons[1]->IsSelected(), true);
        EXPECT_EQ(Warning(), test.refusal);
        EXPECT_FALSE(Invest().AmountEnteringInProgress());
        EXPECT_FALSE(Get("Screens/InvestScreen/GlobalInputBlock").IsActiveSelf());
    }
    EXPECT_EQ(log.Entries().size(), 3u);
}

TEST_F(BankScreensTest, CancellingTheKeyboardOnTheInputBlockKeepsTheAmount) {
    Begin();
    // Ten shares are chosen first, so that an amount kept can be told from the 1 the screen opens
    // with.
    TapAmount(2);
    TapAmount(3);
    auto keyboard = Engine::OnScreenKeyboard::Current();
    ASSERT_NE(keyboard, nullptr);
    keyboard->Type("77");
    // The pad is not confirmed, so the 77 already typed has to be dropped. The keyboard held here
    // can still be asked for its state after it closes.
    EXPECT_TRUE(Tap("Screens/InvestScreen/GlobalInputBlock"));
    Settle(0.1);
    EXPECT_FALSE(keyboard->Active());
    EXPECT_FALSE(Invest().AmountEnteringInProgress());
    EXPECT_EQ(Invest().CurrentBuySellAmount(), BigInteger(10));
    EXPECT_FALSE(Get("Screens/InvestScreen/GlobalInputBlock").IsActiveSelf());
}

TEST_F(BankScreensTest, TheScreenRedrawsByItselfWhenTheCashChanges) {
    Begin();
    // One share costs 2.50, so 2 is too little and 3 is enough. UpdateUI is not called: the change
    // of cash alone has to bring the redraw.
    State().Money = BigRational(2);
    Settle(0.1);
    EXPECT_FALSE(Usable(Invest().buyButton));
    State().Money = BigRational(3);
    Settle(0.1);
    EXPECT_TRUE(Usable(Invest().buyButton));
}

TEST_F(BankScreensTest, WithoutStocksTheScreenOpensAndTradesNothing) {
    // Emptied before the game starts. FirstStock and Owned must not be used in this test, as they
    // take the front of the list.
    tables.stocks.clear();
    Begin();
    EXPECT_EQ(Invest().IsOpened(), true);
    EXPECT_EQ(Invest().CurrentStock(), nullptr);
    State().Money = BigRational(100);
    // The buttons can still be tapped, and with 100 in cash it is just the missing stock that
    // stops the purchase. Each handler has to cope with a null current stock.
    EXPECT_TRUE(Tap("Screens/InvestScreen/Buy"));
    EXPECT_TRUE(Tap("Screens/InvestScreen/TimeFrame"));
    EXPECT_TRUE(Tap("Screens/InvestScreen/StockChoice"));
    Settle(0.2);
    EXPECT_EQ(State().Money, BigRational(100));
    EXPECT_TRUE(Invest().stockDropdownItemsPool.Instances().empty());
}

// Opens the deposit tab with the cash and deposit given.
class DepositScreenTest : public BankScreensTest {
protected:
    // Cash and deposit are set once the game runs but before the tab is tapped, so the deposit
    // screen opens on these figures.
    void OpenDeposit(int money, int deposited = 0) {
        Begin();
        State().Money = BigRational(money);
        State().DepositedMoney = BigRational(deposited);
        EXPECT_TRUE(Tap("Screens/BankTabs/DepositTab"));
        Settle(0.5);
    }
};

TEST_F(DepositScreenTest, TheButtonsShowTheChosenShareOfTheCashAndOfTheDeposit) {
    OpenDeposit(1000, 400);
    // 25% is chosen on opening and applies to both sides: 250 of the 1000 in cash and 100 of the
    // 400 deposited.
    EXPECT_EQ(Deposit().CurrentPercentage(), 25.0f);
    EXPECT_EQ(Deposit().percentageButtons[2]->IsSelected(), true);
    const char* captions[] = {"5%", "10%", "25%", "50%", "100%"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Deposit().percentageButtons[i]->GetText(), captions[i]);
    }
    EXPECT_EQ(Text(Deposit().depositButtonValueTextField), Money(BigRational(250)));
    EXPECT_EQ(Text(Deposit().withdrawButtonValueTextField), Money(BigRational(100)));
    TapPercentage(4);
    EXPECT_EQ(Deposit().percentageButtons[4]->IsSelected(), true);
    EXPECT_EQ(Deposit().percentageButtons[2]->IsSelected(), false);
    EXPECT_EQ(Text(Deposit().depositButtonValueTextField), Money(BigRational(1000)));
    EXPECT_EQ(Text(Deposit().withdrawButtonValueTextField), Money(BigRational(400)));
    TapPercentage(0);
    EXPECT_EQ(Text(Deposit().depositButtonValueTextField), Money(BigRational(50)));
    // Cash that changes elsewhere shows by the next frame.
    State().Money = BigRational(2000);
    // 5% of 2000 is 100. Nothing is tapped, so the label has to follow the change of cash by
    // itself.
    Settle(0.1);
    EXPECT_EQ(Text(Deposit().depositButtonValueTextField), Money(BigRational(100)));
}

TEST_F(DepositScreenTest, DepositingAndWithdrawingMoveTheShareAndRedrawEveryFigure) {
    OpenDeposit(1000);
    EXPECT_EQ(Text(Deposit().depositedCashValueTextField), "<sprite name=\"Money\"> " + Money(BigRational(0)));
    // A quarter of 1000 moves, 250, leaving 750. The share stays at 25% but is now taken of the
    // new figures: 187.50 of the cash and 62.50 of the deposit.
    EXPECT_TRUE(Tap("Screens/DepositScreen/Deposit"));
    Settle(0.1);
    EXPECT_EQ(State().Money, BigRational(750));
    EXPECT_EQ(State().DepositedMoney.Value(), BigRational(250));
    EXPECT_EQ(Text(Deposit().depositedCashValueTextField), "<sprite name=\"Money\"> " + Money(BigRational(250)));
    EXPECT_EQ(Text(Deposit().depositButtonValueTextField), Money(BigRational(187.5)));
    EXPECT_EQ(Text(Deposit().withdrawButtonValueTextField), Money(BigRational(62.5)));
    // 6% a minute of 250.
    EXPECT_EQ(Text(Deposit().incomeValueTextField), Money(BigRational(15), true) + " / minute");

    // At 100% the withdrawal takes the whole 250, so the deposit ends at exactly 0.
    TapPercentage(4);
    EXPECT_TRUE(Tap("Screens/DepositScreen/Withdraw"));
    Settle(0.1);
    EXPECT_EQ(State().Money, BigRational(1000));
    EXPECT_EQ(State().DepositedMoney.Value(), BigRational(0));
    // An empty deposit and empty pockets move nothing.
    EXPECT_TRUE(Tap("Screens/DepositScreen/Withdraw"));
    State().Money = BigRational(0);
    EXPECT_TRUE(Tap("Screens/DepositScreen/Deposit"));
    Settle(0.1);
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_EQ(State().DepositedMoney.Value(), BigRational(0));
}

TEST_F(DepositScreenTest, RatesShowTwoDecimalsAMinute) {
    // Each row holds the price of a level and its rate in percent, the first being free. Rates
    // such as 0.5 and 1.25 show whether the digits are padded and kept: 0.50% and 1.25%.
    tables.deposits = {{BigRational(0), 0.5f}, {BigRational(10000), 1.25f}};
    OpenDeposit(0);
    EXPECT_EQ(Text(Deposit().interestRateValueTextField), "0.50% / minute");
    EXPECT_EQ(Text(Deposit().currentYieldTextField), "0.50%");
    EXPECT_EQ(Text(Deposit().nextYieldTextField), "1.25%");
    EXPECT_EQ(Text(Deposit().yieldIncreaseCostTextField), Money(BigRational(10000)));
}

TEST_F(DepositScreenTest, TheUpgradeNeedsItsPriceAndExactlyThePriceIsEnough) {
    // 9999 is one short of the price, 10000 meets it exactly and leaves 0 after the upgrade.
    OpenDeposit(9999);
    EXPECT_FALSE(Usable(Deposit().increaseLevelButton));
    State().Money = BigRational(10000);
    Settle(0.1);
    EXPECT_TRUE(Usable(Deposit().increaseLevelButton));
    EXPECT_TRUE(Tap("Screens/DepositScreen/Upgrade/IncreaseLevel"));
    Settle(0.1);
    // Levels count from 1, so the first upgrade leads to level 2, the second row of the table,
    // with 12%.
    EXPECT_EQ(State().DepositLevel.Value(), 2);
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_EQ(Text(Deposit().currentYieldTextField), "12.00%");
}

TEST_F(DepositScreenTest, AtTheHighestLevelTheScreenSaysSoAndNothingMoreIsSold) {
    OpenDeposit(50000);
    // Level 2 is the last row here and is set directly, which leaves the cash whole. There is then
    // no next rate, so the screen repeats the current one and shows a text in place of the price.
    State().DepositLevel = 2;
    Settle(0.1);
    EXPECT_EQ(Text(Deposit().nextYieldTextField), "12.00%");
    EXPECT_EQ(Text(Deposit().yieldIncreaseCostTextField), DepositScreen::MaxLevelText);
    // The game's answer and the button differ here on purpose: no upgrade can be bought, yet the
    // button stays on. Code that sells must ask the game and not the button.
    EXPECT_FALSE(gameplay->CanUpgradeDepositLevel());
    EXPECT_TRUE(Deposit().AtHighestDepositLevel());
    // The button stays pressable: a tap says why nothing is bought and takes nothing.
    EXPECT_TRUE(Usable(Deposit().increaseLevelButton));
    EXPECT_TRUE(Tap("Screens/DepositScreen/Upgrade/IncreaseLevel"));
    Settle(0.1);
    EXPECT_EQ(Warning(), DepositScreen::MaxLevelReachedText);
    EXPECT_EQ(State().DepositLevel.Value(), 2);
    EXPECT_EQ(State().Money, BigRational(50000));
    EXPECT_EQ(Text(Deposit().currentYieldTextField), "12.00%");
}

TEST_F(DepositScreenTest, ADamagedDepositLevelDrawsTheNearestRowAndNeverSellsPastTheLast) {
    OpenDeposit(50000);
    struct Case {
        int level;
        const char* current;
        bool upgradable;
    };
    // Levels below 1 use the first row and can still be upgraded; levels past the end use the last
    // row and cannot. With the largest int, counting one further for the next level would
    // overflow, so the limit has to be checked before adding.
    const Case cases[] = {{0, "6.00%", true}, {-5, "6.00%", true}, {std::numeric_limits<int>::max(), "12.00%", false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        State().DepositLevel = test.level;
        // Redrawn directly after each level is written, so that no game time passes between the
        // cases.
        Deposit().UpdateUI();
        EXPECT_EQ(Text(Deposit().currentYieldTextField), test.current);
        EXPECT_EQ(gameplay->CanUpgradeDepositLevel(), test.upgradable);
        EXPECT_TRUE(Usable(Deposit().increaseLevelButton)) << "affordable, or pressable to say it is the last";
    }
    // The level is still the largest int from the last case. Pressing may show the message, but it
    // must not change the level or take money, so the damaged value itself is left as it is.
    Deposit().increaseLevelButton->Press();
    EXPECT_EQ(Warning(), DepositScreen::MaxLevelReachedText);
    EXPECT_EQ(State().DepositLevel.Value(), std::numeric_limits<int>::max());
    EXPECT_EQ(State().Money, BigRational(50000));
}

} // namespace
