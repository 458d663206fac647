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

BigRational Gameplay::PerSecond(const BigRational& perHour) {
    // The hourly amount divided by 60 and again by 60, each quotient cut after 15 digits.
    // Cutting twice toward zero gives exactly the quotient by 3600 cut once, so one division
    // does it (the frame loop runs this for every business every frame).
    static const BigRational secondsPerHour(3600);
    return perHour / secondsPerHour;
}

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
    if (elapsedSeconds > 0.0 && !gameState->BusinessesStarted.Dictionary().Empty()) {
        // The same for every business this frame: made once.
        const BigRational elapsed(elapsedSeconds);
        const BigRational multiplier(static_cast<double>(GetMultiplier()));
        for (const auto& [business, isStarted] : gameState->BusinessesStarted.Dictionary()) {
            const BigRational amount = PerSecond(EarningsPerHour(*business, multiplier)) * elapsed;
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
    // The market hour stands still within a frame (it follows the frame's game clock), so it
    // is read once for every comparison of this frame.
    const Engine::Decimal currentHour = GetCurrentMarketHour();
    PruneStockHistory(gameState->StockBuyHistory, maxHoursDecimal, currentHour);
    PruneStockHistory(gameState->StockSellHistory, maxHoursDecimal, currentHour);
}

void Gameplay::PruneStockHistory(std::list<Quelt::GameState::StockTrade>& history, const Engine::Decimal& maxHours,
                                 const Engine::Decimal& currentHour) {
    // Oldest first: only the front can be older than the longest chart frame.
    while (!history.empty() && currentHour - history.front().second > maxHours) {
        history.pop_front();
    }
}

void Gameplay::PayDepositInterest(Engine::DateTime now) {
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
    if (credited <= 0.0) {
        // Most frames fall inside an interval: the interest is 0.
        GainInterestMoney(BigRational(0));
        return;
    }
    const BigRational interest = gameState->DepositedMoney.Value() * credited * InterestRatePerSecond();
    gameState->LastInterestEvaluationTime = gameState->LastInterestEvaluationTime.AddSeconds(credited);
    GainInterestMoney(interest);
}

const Engine::Decimal& Gameplay::InterestRatePerSecond() {
    const int level = gameState->DepositLevel.Value();
    if (!interestRate || interestRate->first != level) {
        // Percent per minute, as a decimal of at most 7 significant digits, per second.
        const float percentPerMinute = gameConfiguration->GetDepositLevelData(level).InterestRate;
        interestRate.emplace(level,
                             Engine::Decimal::FromFloat(percentPerMinute) / Engine::Decimal(100) / Engine::Decimal(60));
    }
    return interestRate->second;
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
