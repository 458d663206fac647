// The stock market (market time, trades and their cost basis) and the bank deposit.

#include "game/gameplay/GameplayFixture.hpp"

#include <vector>

namespace Quelt::Testing {
namespace {

// Starts the game in SetUp. The stock has no curve layers, so its price stays at 2.5 until a test
// sets another.
class MarketTest : public GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        StartGame();
    }
    const Stock& Sunleaf() { return Configuration().Stocks().front(); }
    // The market moves: the stock's curve becomes a flat price. The stock stays where it is,
    // so the progress record's entries for it still name it.
    void SetPrice(float price) { const_cast<Stock&>(Sunleaf()) = Stock(Sunleaf().ID, Sunleaf().Name, price, {}); }
    // Holdings and cost basis are looked up by the stock's address, so they survive a price change
    // that assigns over the same object.
    Engine::BigInteger Shares() { return State().OwnedStockShares.GetValue(&Sunleaf()); }
    BigRational Basis() { return State().TotalStocksBoughtValue.GetValue(&Sunleaf()); }
};

TEST_F(MarketTest, SellingPartOfTwoPurchasesTakesTheAverageCost) {
    State().Money = BigRational(100);
    SetPrice(2.5f);
    gameplay->BuyStock(Sunleaf(), 10);
    SetPrice(3.5f);
    gameplay->BuyStock(Sunleaf(), 10);
    // 10 x 2.5 + 10 x 3.5 = 60 for 20 shares, an average of 3 each.
    EXPECT_EQ(Basis(), BigRational(60));
    EXPECT_EQ(State().Money, BigRational(40));

    SetPrice(4.0f);
    // The sale brings 5 x 4 = 20, and the shares sold take their average cost of 15 out of the
    // basis, leaving 45. Only the profit of 5 counts as earned, although the full 20 goes to the
    // cash.
    gameplay->SellStock(Sunleaf(), 5);
    EXPECT_EQ(State().Money, BigRational(60)) << "proceeds 20";
    EXPECT_EQ(State().TotalEarnedMoney.Value(), BigRational(5)) << "profit 20 - 5 x 3";
    EXPECT_EQ(Shares(), 15);
    EXPECT_EQ(Basis(), BigRational(45));
    EXPECT_EQ(State().StockBuyHistory.size(), 2u);
    EXPECT_EQ(State().StockSellHistory.size(), 1u);
}

TEST_F(MarketTest, SellingAtALossEarnsNothing) {
    State().Money = BigRational(30);
    SetPrice(3.0f);
    gameplay->BuyStock(Sunleaf(), 10);
    SetPrice(1.0f);
    // -1 means all shares held. They cost 30 and bring 10; the loss of 20 is not taken off the
    // total earned, and the basis ends at exactly 0.
    gameplay->SellStock(Sunleaf(), -1);
    EXPECT_EQ(State().Money, BigRational(10));
    EXPECT_EQ(State().TotalEarnedMoney.Value(), BigRational(0));
    EXPECT_EQ(Shares(), 0);
    EXPECT_EQ(Basis(), BigRational(0));
}

TEST_F(MarketTest, BuyingAsManyAsAffordableAndMoreThanAffordable) {
    std::vector<Engine::BigInteger> bought;
    gameplay->OnSharesBought.Subscribe([&](const Stock*, const Engine::BigInteger& count) { bought.push_back(count); });
    State().Money = BigRational(26);
    // -1 means as many as the cash allows: 26 / 2.5 is 10.4, so 10 whole shares for 25.
    gameplay->BuyStock(Sunleaf(), -1); // 2.5 each
    gameplay->BuyStock(Sunleaf(), 5);  // 1 left: none affordable, still recorded
    EXPECT_EQ(bought, (std::vector<Engine::BigInteger>{10, 0}));
    EXPECT_EQ(State().Money, BigRational(1));
    EXPECT_EQ(State().StockBuyHistory.size(), 2u);
    EXPECT_EQ(gameplay->GetAffordableStockAmount(Sunleaf()), 0);
}

TEST_F(MarketTest, NegativeAmountsOtherThanAllTradeNothing) {
    State().Money = BigRational(100);
    // -1 is the one negative amount with a meaning. Any other must not turn a purchase into a sale
    // or the reverse.
    gameplay->BuyStock(Sunleaf(), -7);
    EXPECT_EQ(State().Money, BigRational(100));
    EXPECT_EQ(Shares(), 0);
    gameplay->BuyStock(Sunleaf(), 4);
    gameplay->SellStock(Sunleaf(), -7);
    EXPECT_EQ(Shares(), 4);
}

TEST_F(MarketTest, PlayerInDebtCanAffordNoShare) {
    // Dividing the debt by the price would give -40 shares, and buying those would pay the player
    // 100.
    State().Money = BigRational(-100);
    EXPECT_EQ(gameplay->GetAffordableStockAmount(Sunleaf()), 0);
    gameplay->BuyStock(Sunleaf(), -1);
    EXPECT_EQ(Shares(), 0);
    EXPECT_EQ(State().Money, BigRational(-100));
}

TEST_F(MarketTest, SellingWithNoShareHeldSellsNothing) {
    State().Money = BigRational(5);
    EXPECT_NO_THROW(gameplay->SellStock(Sunleaf(), -1));
    EXPECT_NO_THROW(gameplay->SellStock(Sunleaf(), 3));
    EXPECT_EQ(State().Money, BigRational(5));
    EXPECT_EQ(Shares(), 0);
    // A sale without holdings leaves no history entry, whereas a purchase cut down to 0 shares
    // does leave one.
    EXPECT_TRUE(State().StockSellHistory.empty());
}

TEST_F(MarketTest, PriceOfZeroBuysNothingInsteadOfDividingByIt) {
    State().Money = BigRational(100);
    SetPrice(0.0f);
    EXPECT_NO_THROW(gameplay->BuyStock(Sunleaf(), -1));
    EXPECT_EQ(Shares(), 0);
    EXPECT_EQ(gameplay->GetAffordableStockAmount(Sunleaf()), 0);
    EXPECT_EQ(State().Money, BigRational(100));
}

TEST_F(MarketTest, ProfitLossIsTheUnrealisedGain) {
    State().Money = BigRational(25);
    gameplay->BuyStock(Sunleaf(), 10);
    SetPrice(2.0f);
    // The 10 shares cost 25 and are now worth 20.
    EXPECT_EQ(gameplay->GetStockProfitLoss(Sunleaf()), BigRational(-5));
}

TEST_F(MarketTest, OneRealMinuteIsOneMarketHourAtScaleSixty) {
    // 60 / 3600 keeps 28 digits, so the hour carries a last-digit remainder.
    const Engine::Decimal oneHour = Engine::Decimal::Parse("1.0000000000000000000000000020");
    EXPECT_EQ(gameplay->ConvertRealTimeToMarketTime(Engine::Decimal(60)), oneHour);
    EXPECT_EQ(gameplay->ConvertMarketTimeToRealTime(Engine::Decimal(1)), Engine::Decimal(60));
    // Runs the scene's own time and leaves the UTC clock alone, so the market hour during a
    // session follows the frames. 59.5 seconds count as 59; after one more second 60 are complete
    // and the hour is reached.
    driver.RunSeconds(59.5);
    EXPECT_TRUE(gameplay->GetCurrentMarketHour() < Engine::Decimal(1)) << "market time moves in whole seconds";
    driver.RunSeconds(1.0);
    EXPECT_EQ(gameplay->GetCurrentMarketHour(), oneHour);
}

using MarketClockTest = GameplayTest;

TEST_F(MarketClockTest, ResumedSessionContinuesWhereTheWallClockPutsIt) {
    const Engine::DateTime firstLaunch = Start().AddDays(-1);
    // The loader stands in for a saved game: setting `loaded` makes the session resume from the
    // first launch time it fills in.
    StartGame([&](GameState& state, bool& loaded) {
        state.CoreTutorialFinished = true;
        state.FirstGameLaunchTime = firstLaunch;
        loaded = true;
    });
    // A day of real time at 60 market hours per real hour.
    EXPECT_EQ(gameplay->GetCurrentMarketHour(), Engine::Decimal(1440));
}

TEST_F(MarketClockTest, StillMarketHasNoRealSpan) {
    // Set before the start, as the configuration is built from the tables then. At scale 0 the
    // conversion back to real time would divide by zero, so it answers 0.
    tables.general.MarketTimeScale = 0.0f;
    StartGame();
    EXPECT_EQ(gameplay->ConvertMarketTimeToRealTime(Engine::Decimal(5)), Engine::Decimal(0));
    EXPECT_EQ(gameplay->GetCurrentMarketHour(), Engine::Decimal(0));
}

TEST_F(MarketTest, DepositMovesAtMostTheCashAndWithdrawAtMostTheDeposit) {
    std::vector<BigRational> deposited;
    gameplay->OnMoneyDeposited.Subscribe([&](const BigRational& amount) { deposited.push_back(amount); });
    State().Money = BigRational(40);
    gameplay->DepositMoney(BigRational(100));
    // The event reports the amount moved, 40, not the 100 asked for.
    EXPECT_EQ(deposited, std::vector<BigRational>{BigRational(40)});
    EXPECT_EQ(State().Money, BigRational(0));
    EXPECT_EQ(State().DepositedMoney.Value(), BigRational(40));

    gameplay->WithdrawMoney(BigRational(1000));
    EXPECT_EQ(State().Money, BigRational(40));
    EXPECT_EQ(State().DepositedMoney.Value(), BigRational(0));
}

TEST_F(MarketTest, NegativeAmountsMoveNothing) {
    State().Money = BigRational(40);
    State().DepositedMoney = BigRational(10);
    // Taken literally, depositing -30 would raise the cash to 70 and push the deposit to -20.
    gameplay->DepositMoney(BigRational(-30));
    gameplay->WithdrawMoney(BigRational(-30));
    EXPECT_EQ(State().Money, BigRational(40));
    EXPECT_EQ(State().DepositedMoney.Value(), BigRational(10));
}

TEST_F(MarketTest, DepositLevelIsBoughtAtTheNextRowsPrice) {
    State().Money = BigRational(9999);
    EXPECT_FALSE(gameplay->CanUpgradeDepositLevel());
    // Unlike the furniture upgrades, this call checks the price itself: at 9,999 it leaves the
    // level at 1.
    gameplay->UpgradeDepositLevel();
    EXPECT_EQ(State().DepositLevel.Value(), 1);
    State().Money = BigRational(10000);
    // A copy of the stat shares its value with the original, so a holder of an older copy sees the
    // new level. Replacing the stat instead of changing its value would leave such holders at 1.
    const Stat<int> heldLevel = State().DepositLevel;
    gameplay->UpgradeDepositLevel();
    EXPECT_EQ(heldLevel.Value(), 2) << "raised in place";
    EXPECT_EQ(State().Money, BigRational(0));
}

TEST_F(MarketTest, MoneyGainedInTheDepositCountsAsEarned) {
    // The gain goes straight to the deposit and passes the cash by, yet it still has to be added
    // to the total earned.
    gameplay->GainMoneyInDeposit(BigRational(7));
    EXPECT_EQ(State().DepositedMoney.Value(), BigRational(7));
    EXPECT_EQ(State().TotalEarnedMoney.Value(), BigRational(7));
    EXPECT_EQ(State().Money, BigRational(0));
}

} // namespace
} // namespace Quelt::Testing
