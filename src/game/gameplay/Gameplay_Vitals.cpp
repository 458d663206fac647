// Vitals, stats, experience and level, death, prestige, life gems, money and net worth.

#include "engine/log/Log.hpp"
#include "game/config/UIConfig.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/gameplay/SafeArithmetic.hpp"

#include <stdexcept>

namespace Quelt {

using SafeArithmetic::ClampToInt;

// The new value is stored before the event, so listeners read the updated vital. The event is
// raised even when the value did not change. Taking 64 bits lets callers pass sums and differences
// that exceed the int range.
void Gameplay::SetVital(Quelt::GameState::LimitedValue& vital, std::int64_t value, const Engine::Event<>& changed) {
    vital.SetValue(ClampToInt(value));
    changed.Raise();
}

void Gameplay::SetHealth(int value) {
    SetVital(gameState->Health, value, OnHealthChanged);
}

void Gameplay::SetEnergy(int value) {
    SetVital(gameState->Energy, value, OnEnergyChanged);
}

void Gameplay::SetHunger(int value) {
    SetVital(gameState->Hunger, value, OnHungerChanged);
}

// Widening one operand first makes the whole sum 64-bit; SetVital then clamps it. The other
// increase and decrease methods rely on the same step.
void Gameplay::IncreaseHealth(int amount) {
    SetVital(gameState->Health, std::int64_t{gameState->Health.CurrentValue} + amount, OnHealthChanged);
}

void Gameplay::IncreaseEnergy(int amount) {
    SetVital(gameState->Energy, std::int64_t{gameState->Energy.CurrentValue} + amount, OnEnergyChanged);
}

void Gameplay::IncreaseHunger(int amount) {
    SetVital(gameState->Hunger, std::int64_t{gameState->Hunger.CurrentValue} + amount, OnHungerChanged);
}

void Gameplay::DecreaseEnergy(int amount) {
    SetVital(gameState->Energy, std::int64_t{gameState->Energy.CurrentValue} - amount, OnEnergyChanged);
}

void Gameplay::DecreaseHunger(int amount) {
    SetVital(gameState->Hunger, std::int64_t{gameState->Hunger.CurrentValue} - amount, OnHungerChanged);
}

// Death is detected here and not in SetHealth, so damage has to go through this method to be able
// to kill. OnHealthChanged comes before OnDeath, and a further call with health still at 0 raises
// OnDeath again.
void Gameplay::DecreaseHealth(int amount) {
    SetVital(gameState->Health, std::int64_t{gameState->Health.CurrentValue} - amount, OnHealthChanged);
    if (gameState->Health.CurrentValue <= 0) {
        // An empty penalty marks a free death. Otherwise it holds half the money, for example 50
        // of 100, but nothing is deducted here; the money leaves in ResolveDeath.
        std::optional<DeathPenalty> penalty;
        if (EligibleForDeathPenalty()) {
            penalty.emplace(gameState->Money / 2);
        }
        OnDeath.Raise(DeathData(std::move(penalty)));
    }
}

// Hunger is spent first and health covers what it lacks: a cost of 10 with 4 hunger left takes 6
// health. The shortfall must be read before DecreaseHunger changes the value it depends on.
// Missing energy costs no health. If the damage kills, OnDeath listeners run before hunger and
// energy are charged.
void Gameplay::PerformHealthDamagingAction(int energyCost, int hungerCost) {
    const std::int64_t shortfall = std::int64_t{hungerCost} - gameState->Hunger.CurrentValue;
    if (shortfall > 0) {
        DecreaseHealth(ClampToInt(shortfall));
    }
    DecreaseHunger(hungerCost);
    DecreaseEnergy(energyCost);
}

float Gameplay::HungerFraction() const {
    const Quelt::GameState::LimitedValue& hunger = gameState->Hunger;
    // Without a hunger bar (a maximum of 0 from a bad data row) the character counts as starving.
    if (hunger.MaxValue <= 0) {
        return 0.0f;
    }
    // Both sides are converted first, since an integer division would give 0 for any partly filled
    // bar.
    return static_cast<float>(hunger.CurrentValue) / static_cast<float>(hunger.MaxValue);
}

bool Gameplay::IsLowHunger() const {
    const float fraction = HungerFraction();
    const float trigger = UIConfig::StatusWarningPercentageTrigger / 100.0f;
    // The approximate test catches a bar that stands exactly on the trigger but lands just above
    // it through float rounding.
    return fraction <= trigger || SafeArithmetic::Approximately(fraction, trigger);
}

Quelt::GameState::CharacterStatValue* Gameplay::GetStatValue(const CharacterStat* stat) {
    return gameState->GetStatValue(stat);
}

// The vital maxima are derived from the stats, so they are refreshed after each write. Unlike
// IncreaseStat, this raises no OnStatIncrease.
void Gameplay::SetStatValue(const CharacterStat* stat, int value) {
    gameState->SetStatValue(stat, value);
    UpdateStatsMaxValues();
}

void Gameplay::IncreaseStat(const CharacterStat* stat, int amount) {
    if (Quelt::GameState::CharacterStatValue* record = gameState->GetStatValue(stat)) {
        record->SetValue(SafeArithmetic::SaturatingAdd(record->Value, amount));
    } else {
        Engine::Log::Error("IncreaseStat: not one of the five character stats: " +
                           (stat ? stat->ID : std::string("none")));
    }
    // The maxima are refreshed before the event, so listeners already see the new limits. They
    // receive the requested amount, even if the stat was held at INT_MAX.
    UpdateStatsMaxValues();
    OnStatIncrease.Raise(stat, amount);
}

void Gameplay::UpdateStatsMaxValues() {
    std::map<BasicStatusType, int> changes;
    UpdateStatsMaxValues(changes);
}

// Looks up each maximum from the current value of its stat and reports the differences. If stamina
// moves from a row with 20 energy to one with 30, the energy entry is 10 and the other two are 0.
// All maxima and entries are final before the first event, so a listener cannot see a half-updated
// set.
void Gameplay::UpdateStatsMaxValues(std::map<BasicStatusType, int>& changes) {
    Quelt::GameState& state = *gameState;
    const int oldHealth = state.Health.MaxValue;
    const int oldEnergy = state.Energy.MaxValue;
    const int oldHunger = state.Hunger.MaxValue;
    // Only the maxima move; current values keep what they are until the next change.
    state.Health.SetMaxValue(gameConfiguration->GetVitalityValueData(state.Vitality().Value).MaxHealth);
    state.Energy.SetMaxValue(gameConfiguration->GetStaminaValueData(state.Stamina().Value).MaxEnergy);
    state.Hunger.SetMaxValue(gameConfiguration->GetResilienceValueData(state.Resilience().Value).MaxHunger);
    // Entries left in the caller's map are dropped; afterwards it holds exactly the three vitals,
    // including those that did not change.
    changes.clear();
    changes[BasicStatusType::Health] = SafeArithmetic::SaturatingSubtract(state.Health.MaxValue, oldHealth);
    changes[BasicStatusType::Energy] = SafeArithmetic::SaturatingSubtract(state.Energy.MaxValue, oldEnergy);
    changes[BasicStatusType::Hunger] = SafeArithmetic::SaturatingSubtract(state.Hunger.MaxValue, oldHunger);
    if (changes[BasicStatusType::Health] != 0) {
        OnMaxHealthChanged.Raise();
    }
    if (changes[BasicStatusType::Energy] != 0) {
        OnMaxEnergyChanged.Raise();
    }
    if (changes[BasicStatusType::Hunger] != 0) {
        OnMaxHungerChanged.Raise();
    }
}

// Matches by address, like TrainingStationLevel, and both must accept the same stats because
// Excercise depends on it.
std::optional<BasicStatusType> Gameplay::GetStatusTypeFromStat(const CharacterStat* stat) const {
    if (stat == nullptr) {
        return std::nullopt;
    }
    if (stat == vitalityStat) {
        return BasicStatusType::Health;
    }
    if (stat == staminaStat) {
        return BasicStatusType::Energy;
    }
    if (stat == resilienceStat) {
        return BasicStatusType::Hunger;
    }
    return std::nullopt;
}

// The requirement for a point stands in the row of the value being reached: at value 4, row 5 is
// read. A stat without a vital throws instead of returning a number, so callers must rule it out
// first.
int Gameplay::GetCharacterStatRequiredTrainings(const CharacterStat* stat) {
    const std::optional<BasicStatusType> type = GetStatusTypeFromStat(stat);
    if (!type) {
        throw std::logic_error("No training requirements for stat " + (stat ? stat->ID : std::string("none")));
    }
    const int next = SafeArithmetic::SaturatingAdd(gameState->GetStatValue(stat)->Value, 1);
    switch (*type) {
    case BasicStatusType::Health:
        return gameConfiguration->GetVitalityValueData(next).RequiredTrainings;
    case BasicStatusType::Energy:
        return gameConfiguration->GetStaminaValueData(next).RequiredTrainings;
    case BasicStatusType::Hunger:
        return gameConfiguration->GetResilienceValueData(next).RequiredTrainings;
    }
    throw std::logic_error("Unknown vital");
}

// Experience counts from the start of the current level. At level 1 with 30 stored, a gain of 100
// against requirements of 50 and 70 leaves 130, then 80, then 10, and ends at level 3. A negative
// amount can lower the experience but not the level.
void Gameplay::AddExperience(int amount) {
    Quelt::GameState& state = *gameState;
    std::int64_t total = std::int64_t{state.Experience} + amount;
    bool leveledUp = false;
    for (;;) {
        const int required = gameConfiguration->GetLevelUpRequiredExperience(state.Level);
        // Past the last authored level every requirement reads 0 (the total is the largest
        // integer on both sides): that is the highest level, not a run of free levels to the
        // end of the int range. Only a level below 1 (a damaged save) rises through 0 to 1.
        // A falling table (a negative requirement) would never end the loop.
        const bool noFurtherLevel = required < 0 || (required == 0 && state.Level >= 1);
        if (noFurtherLevel || total < required || state.Level == INT_MAX) {
            break;
        }
        total -= required;
        state.SetLevel(state.Level + 1);
        leveledUp = true;
    }
    // The remainder is stored before OnLevelUp, which is raised once with the final level however
    // many were gained.
    state.SetExperience(ClampToInt(total));
    if (leveledUp) {
        OnLevelUp.Raise(state.Level);
    }
}

float Gameplay::GetLevelUpProgress() const {
    const int required = gameConfiguration->GetLevelUpRequiredExperience(gameState->Level);
    // The highest level (or a bad table): the bar stays full.
    if (required <= 0) {
        return 1.0f;
    }
    return static_cast<float>(gameState->Experience) / static_cast<float>(required);
}

bool Gameplay::EligibleForDeathPenalty() const {
    // The comparison is strict: with 5 safe levels, a death at level 5 is free and one at level 6
    // can cost money.
    return gameConfiguration->GeneralConfig().DeathPenaltySafeLevels < gameState->Level;
}

// This is the same half that DecreaseHealth puts into the death data; the two must stay in step.
BigRational Gameplay::GetDeathPenalty() const {
    return gameState->Money / 2;
}

// Only records the death and its price. Both wait in the game state until ResolveDeath settles
// them.
void Gameplay::SetUnresolvedDeath(const BigRational& money) {
    gameState->Dead = true;
    gameState->UnresolvedDeathPenaltyMoney = money;
}

int Gameplay::ReviveValue(float percentage, int maximum) const {
    // Exact halves go to the even neighbour: 25 percent of 50 is 12.5 and gives 12, while 25
    // percent of 70 is 17.5 and gives 18.
    return SafeArithmetic::RoundHalfToEvenToInt(percentage / 100.0f * static_cast<float>(maximum));
}

void Gameplay::ResolveDeath(bool penalty) {
    Quelt::GameState& state = *gameState;
    // Makes a second call harmless: without a pending death no money is taken and the vitals are
    // not reset.
    if (!state.Dead.Value()) {
        return;
    }
    if (penalty) {
        // At most the money held, and nothing from a player in debt (a negative removal would pay).
        const BigRational taken = BigRational::Min(state.UnresolvedDeathPenaltyMoney.Value(), state.Money);
        RemoveMoney(BigRational::Max(taken, BigRational(0)));
    }
    // The pending amount is dropped even when no penalty was taken. Both fields are cleared before
    // the vitals are set, so listeners of those changes see a living character.
    state.UnresolvedDeathPenaltyMoney = BigRational(0);
    state.Dead = false;
    const Quelt::GeneralConfig& general = gameConfiguration->GeneralConfig();
    SetHealth(ReviveValue(general.ReviveHealthPercentage, state.Health.MaxValue));
    SetEnergy(ReviveValue(general.ReviveEnergyPercentage, state.Energy.MaxValue));
    SetHunger(ReviveValue(general.ReviveHungerPercentage, state.Hunger.MaxValue));
}

// There is no floor here, so the money can fall below zero unless the caller caps the amount, as
// ResolveDeath does. The lifetime earnings stay as they are.
void Gameplay::RemoveMoney(const BigRational& amount) {
    gameState->Money -= amount;
}

void Gameplay::EarnMoney(const BigRational& amount) {
    gameState->Money += amount;
    gameState->TotalEarnedMoney = gameState->TotalEarnedMoney.Value() + amount;
}

float Gameplay::GetMultiplier() const {
    return gameConfiguration->GetPrestigeLevelData(gameState->PrestigeLevel.Value()).Multiplier;
}

bool Gameplay::CanUpgradePrestige() const {
    const int next = SafeArithmetic::SaturatingAdd(gameState->PrestigeLevel.Value(), 1);
    return gameState->LifeGems.Value() >= gameConfiguration->GetPrestigeLevelData(next).Cost;
}

// Checks the price itself, so it may be called without asking first. Only the gems and the
// prestige level change.
void Gameplay::UpgradePrestige() {
    if (!CanUpgradePrestige()) {
        return;
    }
    Quelt::GameState& state = *gameState;
    // The cost has to be read before the level rises, because it stands in the row of the next
    // level.
    const int cost =
        gameConfiguration->GetPrestigeLevelData(SafeArithmetic::SaturatingAdd(state.PrestigeLevel, 1)).Cost;
    // The cost is widened before it is negated, as the negative of INT_MIN does not fit an int.
    state.LifeGems = SafeArithmetic::SaturatingAdd64(state.LifeGems.Value(), -std::int64_t{cost});
    state.PrestigeLevel = SafeArithmetic::SaturatingAdd(state.PrestigeLevel, 1);
}

void Gameplay::AddLifeCrystals(int amount) {
    gameState->LifeGems = SafeArithmetic::SaturatingAdd64(gameState->LifeGems.Value(), amount);
}

// Lifetime earnings count once, and money held or deposited counts again by the multiplier. With
// 1000 earned, 200 held, 100 deposited and a multiplier of 2 the result is 1600.
BigRational Gameplay::GetNetworth() const {
    const double multiplier = static_cast<double>(gameConfiguration->GeneralConfig().NetworthCurrentMoneyMultiplier);
    return gameState->TotalEarnedMoney.Value() + (gameState->Money + gameState->DepositedMoney.Value()) * multiplier;
}

} // namespace Quelt
