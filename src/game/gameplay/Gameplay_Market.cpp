// The stock market (market time, buying and selling shares) and the bank deposit.

#include "engine/time/Time.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/gameplay/LastLevelRow.hpp"
#include "game/gameplay/SafeArithmetic.hpp"

#include <cmath>

namespace Quelt {
namespace {

const Engine::BigInteger AllShares(-1);

// The shares a trade moves: the amount asked for, at most `available`. Any other negative
// amount than -1 moves none (it would turn a purchase into a sale and back).
Engine::BigInteger TradedCount(const Engine::BigInteger& amount, const Engine::BigInteger& available) {
    if (amount == AllShares) {
        return available;
    }
    if (amount.IsNegative()) {
        return Engine::BigInteger(0);
    }
    return amount < available ? amount : available;
}

} // namespace

float Gameplay::GetMarketTimeScale() const {
    return gameConfiguration->GeneralConfig().MarketTimeScale;
}

Engine::Decimal Gameplay::ConvertRealTimeToMarketTime(const Engine::Decimal& realTimeInSeconds) const {
    return realTimeInSeconds / Engine::Decimal(3600) * marketTimeScale;
}

Engine::Decimal Gameplay::ConvertMarketTimeToRealTime(const Engine::Decimal& marketTimeInSeconds) const {
    // A market that stands still has no real span to show.
    if (marketTimeScale.IsZero()) {
        return Engine::Decimal(0);
    }
    return marketTimeInSeconds * Engine::Decimal(3600) / marketTimeScale;
}

Engine::Decimal Gameplay::GetCurrentMarketHour() const {
    const Quelt::GameState& state = *gameState;
    const double seconds = (state.SessionStartDateTime - state.FirstGameLaunchTime).TotalSeconds() +
                           (Engine::Time::GameTimeAsDouble() - state.SessionStartTime);
    // Whole real seconds, held in an int as the market always counted them (68 years).
    return ConvertRealTimeToMarketTime(Engine::Decimal(SafeArithmetic::TruncateToInt(std::floor(seconds))));
}

BigRational Gameplay::TradePrice(const Stock& stock, const Engine::Decimal& hour) const {
    return BigRational(static_cast<double>(stock.GetPrice(hour)));
}

void Gameplay::BuyStock(const Stock& stock, const Engine::BigInteger& amount) {
    Quelt::GameState& state = *gameState;
    const Engine::Decimal hour = GetCurrentMarketHour();
    const BigRational price = TradePrice(stock, hour);
    // A price of 0 or below (data outside its design) sells nothing rather than dividing by it.
    const Engine::BigInteger affordable =
        price > BigRational(0) ? (state.Money / price).GetIntegerPart() : Engine::BigInteger(0);
    const Engine::BigInteger count = TradedCount(amount, affordable.IsNegative() ? Engine::BigInteger(0) : affordable);
    const BigRational cost = price * BigRational(count);
    RemoveMoney(cost);
    state.OwnedStockShares.SetValue(&stock, state.OwnedStockShares.GetValue(&stock) + count);
    state.TotalStocksBoughtValue.SetValue(&stock, state.TotalStocksBoughtValue.GetValue(&stock) + cost);
    state.StockBuyHistory.emplace_back(&stock, hour);
    OnSharesBought.Raise(&stock, count);
}

void Gameplay::SellStock(const Stock& stock, const Engine::BigInteger& amount) {
    Quelt::GameState& state = *gameState;
    const Engine::BigInteger owned = state.OwnedStockShares.GetValue(&stock);
    // Nothing held: there is nothing to sell and no average cost to take it at.
    if (owned.Sign() <= 0) {
        return;
    }
    const Engine::BigInteger count = TradedCount(amount, owned);
    const Engine::Decimal hour = GetCurrentMarketHour();
    const BigRational price = TradePrice(stock, hour);
    const BigRational proceeds = price * BigRational(count);
    const BigRational basis = state.TotalStocksBoughtValue.GetValue(&stock);
    const BigRational ownedShares(owned);
    const BigRational profit = proceeds - BigRational(count) * (basis / ownedShares);
    EarnStocksMoney(proceeds, profit);
    state.OwnedStockShares.SetValue(&stock, owned - count);
    state.TotalStocksBoughtValue.SetValue(&stock, basis * (BigRational(owned - count) / ownedShares));
    state.StockSellHistory.emplace_back(&stock, hour);
}

void Gameplay::EarnStocksMoney(const BigRational& money, const BigRational& profit) {
    gameState->Money += money;
    // Losses are never taken off the earned total.
    gameState->TotalEarnedMoney = gameState->TotalEarnedMoney.Value() + BigRational::Max(profit, BigRational(0));
}

BigRational Gameplay::GetStockProfitLoss(const Stock& stock) const {
    const BigRational price = TradePrice(stock, GetCurrentMarketHour());
    return price * BigRational(gameState->OwnedStockShares.GetValue(&stock)) -
           gameState->TotalStocksBoughtValue.GetValue(&stock);
}

Engine::BigInteger Gameplay::GetAffordableStockAmount(const Stock& stock) const {
    const BigRational price(Engine::Decimal::FromFloat(stock.GetPrice(GetCurrentMarketHour())));
    if (price <= BigRational(0)) {
        return Engine::BigInteger(0);
    }
    const Engine::BigInteger affordable = (gameState->Money / price).GetIntegerPart();
    return affordable.IsNegative() ? Engine::BigInteger(0) : affordable;
}

bool Gameplay::IsDepositMaxLevel() const {
    return IsAtLastLevelRow(
        gameState->DepositLevel.Value(), [this](int level) -> const auto& {
            return gameConfiguration->GetDepositLevelData(level);
        });
}

bool Gameplay::CanUpgradeDepositLevel() const {
    // The last row clamps to itself: buying "the next level" there would take its price again
    // for the same rate.
    if (IsDepositMaxLevel()) {
        return false;
    }
    const int next = SafeArithmetic::SaturatingAdd(gameState->DepositLevel.Value(), 1);
    return gameState->Money >= gameConfiguration->GetDepositLevelData(next).Price;
}

void Gameplay::UpgradeDepositLevel() {
    const int next = SafeArithmetic::SaturatingAdd(gameState->DepositLevel.Value(), 1);
    const BigRational price = gameConfiguration->GetDepositLevelData(next).Price;
    if (CanUpgradeDepositLevel()) {
        gameState->DepositLevel.SetValue(next);
        RemoveMoney(price);
    }
}

void Gameplay::DepositMoney(const BigRational& amount) {
    // Never a negative move: a negative amount (or negative cash) would draw from the deposit.
    const BigRational moved = BigRational::Max(BigRational::Min(amount, gameState->Money), BigRational(0));
    gameState->DepositedMoney = gameState->DepositedMoney.Value() + moved;
    gameState->Money -= moved;
    OnMoneyDeposited.Raise(moved);
}

void Gameplay::WithdrawMoney(const BigRational& amount) {
    const BigRational moved =
        BigRational::Max(BigRational::Min(amount, gameState->DepositedMoney.Value()), BigRational(0));
    gameState->Money += moved;
    gameState->DepositedMoney = gameState->DepositedMoney.Value() - moved;
}

void Gameplay::GainMoneyInDeposit(const BigRational& money) {
    gameState->DepositedMoney = gameState->DepositedMoney.Value() + money;
    gameState->TotalEarnedMoney = gameState->TotalEarnedMoney.Value() + money;
}

void Gameplay::GainInterestMoney(const BigRational& money) {
    EarnMoney(money);
}

} // namespace Quelt
