// The frame loop: time-driven income, stock-history pruning, deposit interest, the unlock
// check and task renewal.

#include "engine/time/Time.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"

#include <algorithm>
#include <cmath>

namespace Quelt {
namespace {

constexpr float UnlockCheckIntervalSeconds = 0.5f;
constexpr float MinimumPayoutIntervalSeconds = 0.01f;

// Remembers an item's availability; true when it has just become available. The first
// sighting only remembers.
template <typename Item>
bool BecameAvailable(std::unordered_map<const Item*, bool>& states, const Item* item, bool available) {
    const auto [entry, firstSighting] = states.try_emplace(item, available);
    if (firstSighting) {
        return false;
    }
    const bool became = available && !entry->second;
    entry->second = available;
    return became;
}

} // namespace

void Gameplay::RunFrameLoop() {
    if (!started) {
        return;
    }
    const Engine::DateTime now = utcClock();
    EarnBusinessIncome(now);
    PruneStockHistory();
    PayDepositInterest(now);
    const float unscaledTime = static_cast<float>(Engine::Time::UnscaledTime());
    if (unscaledTime - lastNewUnlocksCheckTime > UnlockCheckIntervalSeconds) {
        lastNewUnlocksCheckTime = unscaledTime;
        CheckNewUnlocks();
    }
    RenewTasks();
}

void Gameplay::EarnBusinessIncome(Engine::DateTime now) {
    const double elapsedSeconds = (now - gameState->LastMoneyEvaluationTime).TotalSeconds();
    // A clock set back behind the stamp would make the income negative and take money the
    // player never spent: such a frame credits nothing and the stamp moves to now.
    if (elapsedSeconds > 0.0) {
        const BigRational elapsed(elapsedSeconds);
        const Engine::Decimal sixty(60);
        for (const auto& [business, isStarted] : gameState->BusinessesStarted.Dictionary()) {
            const BigRational amount = GetBusinessEarningsPerHour(*business) / sixty / sixty * elapsed;
            EarnBusinessMoney(*business, amount);
        }
    }
    gameState->LastMoneyEvaluationTime = now;
}

void Gameplay::PruneStockHistory() {
    int maxHours = 0;
    for (const StockTimeFrame& frame : UIConfig::StockTimeFrames()) {
        maxHours = std::max(maxHours, frame.Hours);
    }
    const Engine::Decimal maxHoursDecimal(maxHours);
    PruneStockHistory(gameState->StockBuyHistory, maxHoursDecimal);
    PruneStockHistory(gameState->StockSellHistory, maxHoursDecimal);
}

void Gameplay::PruneStockHistory(std::list<Quelt::GameState::StockTrade>& history, const Engine::Decimal& maxHours) {
    // Oldest first: only the front can be older than the longest chart frame.
    while (!history.empty() && GetCurrentMarketHour() - history.front().second > maxHours) {
        history.pop_front();
    }
}

void Gameplay::PayDepositInterest(Engine::DateTime now) {
    const float interestRate = gameConfiguration->GetDepositLevelData(gameState->DepositLevel.Value()).InterestRate;
    const Engine::Decimal ratePerSecond =
        Engine::Decimal::FromFloat(interestRate) / Engine::Decimal(100) / Engine::Decimal(60);
    float interval = gameConfiguration->GeneralConfig().DepositPayoutIntervalSeconds;
    // Also catches a missing (NaN) interval.
    if (!(interval >= MinimumPayoutIntervalSeconds)) {
        interval = MinimumPayoutIntervalSeconds;
    }
    const double elapsed = (now - gameState->LastInterestEvaluationTime).TotalSeconds();
    if (elapsed < 0.0) {
        // The device clock was set back behind the stamp: nothing is paid (a negative
        // interest would take money away) and the count starts again from now.
        gameState->LastInterestEvaluationTime = now;
        GainInterestMoney(BigRational(0));
        return;
    }
    // Only whole intervals are paid; the rest waits for later frames.
    const double intervals = std::floor(elapsed / static_cast<double>(interval));
    const double credited = intervals > 0.0 ? intervals * static_cast<double>(interval) : 0.0;
    const BigRational interest = gameState->DepositedMoney.Value() * credited * ratePerSecond;
    if (credited > 0.0) {
        gameState->LastInterestEvaluationTime = gameState->LastInterestEvaluationTime.AddSeconds(credited);
    }
    GainInterestMoney(interest);
}

void Gameplay::CheckNewUnlocks() {
    for (const Job& job : gameConfiguration->Jobs()) {
        if (BecameAvailable(lastJobsUnlockStates, &job, IsJobUnlocked(job))) {
            gameState->SetNewJobToCheck(&job);
        }
    }
    for (const Business& business : gameConfiguration->Businesses()) {
        if (BecameAvailable(lastBusinessesUnlockStates, &business, CanStartBusiness(business))) {
            gameState->SetNewBusinessToCheck(&business);
        }
    }
    for (const Education& education : gameConfiguration->Educations()) {
        if (BecameAvailable(lastEducationsUnlockStates, &education, IsEducationUnlocked(education))) {
            gameState->SetNewEducationToCheck(&education);
        }
    }
}

void Gameplay::RenewTasks() {
    // The daily tasks carry out the renewals; until they exist nothing is renewed.
    if (GetTimeToTasksReset() <= Engine::TimeSpan::Zero() && hooks.RestartDailyTasks) {
        hooks.RestartDailyTasks(*this);
    }
    if (GetTimeToAdTaskReset() <= Engine::TimeSpan::Zero() && hooks.RestartAdTask) {
        hooks.RestartAdTask(*this);
    }
}

Engine::TimeSpan Gameplay::GetTimeToTasksReset() const {
    return gameState->TasksResetTime - utcClock();
}

Engine::TimeSpan Gameplay::GetTimeToAdTaskReset() const {
    return gameState->AdTaskResetTime - utcClock();
}

} // namespace Quelt
