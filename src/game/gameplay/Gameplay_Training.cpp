// The home's three training stations: a training tap, the station prices and when a station may
// be raised.

#include "engine/log/Log.hpp"
#include "game/gameplay/Gameplay.hpp"
#include "game/gameplay/LastLevelRow.hpp"
#include "game/gameplay/SafeArithmetic.hpp"

#include <algorithm>

namespace Quelt {
namespace {

using SafeArithmetic::ClampToInt;
using SafeArithmetic::SaturatingAdd;

// The index (= stat value) of the first value row whose maximum reaches the cost; -1 for none.
template <typename Row, typename Maximum>
int FirstRowReaching(const std::vector<Row>& rows, int cost, Maximum maximumOf) {
    // The scan starts at row 0 and stops at the first match, so the result is the lowest stat
    // value that can hold the cost. With maxima 10, 20 and 30, a cost of 15 gives 1, a cost of 30
    // gives 2 and a cost of 31 gives -1.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (maximumOf(rows[i]) >= cost) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

// Stats are matched by address, so the argument must be the very object the rules hold, not a copy
// of it. Stats without a station, such as intelligence and charisma, give null. The returned
// pointer allows writing to the game state although the method is const.
Stat<int>* Gameplay::TrainingStationLevel(const CharacterStat* stat) const {
    if (stat == nullptr) {
        return nullptr;
    }
    if (stat == vitalityStat) {
        return &gameState->VitalityTrainStationLevel;
    }
    if (stat == staminaStat) {
        return &gameState->StaminaTrainStationLevel;
    }
    if (stat == resilienceStat) {
        return &gameState->ResilienceTrainStationLevel;
    }
    return nullptr;
}

// The row belongs to the configuration and must not be freed. Null means the stat has no station,
// which the cost getters turn into 0 and Excercise turns into a logged refusal.
const TrainingStationLevelData* Gameplay::GetCharacterStatLevelData(const CharacterStat* stat) const {
    const Stat<int>* level = TrainingStationLevel(stat);
    return level ? &gameConfiguration->GetTrainingStationlevelData(level->Value()) : nullptr;
}

int Gameplay::GetCharacterStatExcerciseEnergyCost(const CharacterStat* stat) const {
    const TrainingStationLevelData* row = GetCharacterStatLevelData(stat);
    return row ? row->EnergyCost : 0;
}

int Gameplay::GetCharacterStatExcerciseHungerCost(const CharacterStat* stat) const {
    const TrainingStationLevelData* row = GetCharacterStatLevelData(stat);
    return row ? row->HungerCost : 0;
}

// Only energy can forbid a tap. Missing hunger does not, because PerformHealthDamagingAction takes
// the uncovered part of the hunger cost from health instead.
bool Gameplay::CanExcercise(const CharacterStat* stat) const {
    return gameState->Energy.CurrentValue >= GetCharacterStatExcerciseEnergyCost(stat);
}

// One tap adds the station's TrainingsPerClick to the stored progress and turns full requirements
// into stat points. With 8 stored, 5 per click and 10 required, the 13 buys one point and 3 stay
// for the next tap. The outs report the gain in the stat and in the maximum of its vital; they are
// zeroed first so that a refused tap reports no change.
void Gameplay::Excercise(const CharacterStat* stat, int& statusChange, int& statChange) {
    statusChange = 0;
    statChange = 0;
    const TrainingStationLevelData* row = GetCharacterStatLevelData(stat);
    Stat<int>* progressStat = gameState->GetTrainingProgressStat(stat);
    if (row == nullptr || progressStat == nullptr) {
        Engine::Log::Error("Excercise: no training station for stat " + (stat ? stat->ID : std::string("none")));
        return;
    }
    // A row was found, so the stat is one of the three with a station. GetStatusTypeFromStat knows
    // the same three, which is why vital can be dereferenced below and
    // GetCharacterStatRequiredTrainings does not throw.
    const int valueBefore = gameState->GetStatValue(stat)->Value;
    const std::optional<BasicStatusType> vital = GetStatusTypeFromStat(stat);
    // Reads the live maximum on each call, so calling it before and after the loop gives the
    // change. Hunger leaves the switch and is served by the final return, which gives every path a
    // value.
    const auto vitalMaximum = [this, &vital] {
        switch (*vital) {
        case BasicStatusType::Health:
            return gameState->Health.MaxValue;
        case BasicStatusType::Energy:
            return gameState->Energy.MaxValue;
        case BasicStatusType::Hunger:
            break;
        }
        return gameState->Hunger.MaxValue;
    };
    // Must be read before the loop, because IncreaseStat recalculates the maxima.
    const int maximumBefore = vitalMaximum();
    const int energyCost = row->EnergyCost;
    const int hungerCost = row->HungerCost;

    // The sum is formed in 64 bits, so a large stored progress plus the click cannot overflow.
    std::int64_t progress = std::int64_t{progressStat->Value()} + row->TrainingsPerClick;
    for (;;) {
        // A value row asking for no trainings (a bad data row) counts as one, so the loop ends.
        const int required = std::max(1, GetCharacterStatRequiredTrainings(stat));
        if (progress < required) {
            break;
        }
        // Points are added one at a time because each new stat value has its own requirement,
        // which the next pass looks up. It also means OnStatIncrease is raised once per point.
        IncreaseStat(stat, 1);
        progress -= required;
    }
    // The remainder is stored before the costs are charged: the charge can raise OnDeath, and its
    // listeners then find the training already booked.
    progressStat->SetValue(ClampToInt(progress));
    PerformHealthDamagingAction(energyCost, hungerCost);
    statChange = gameState->GetStatValue(stat)->Value - valueBefore;
    statusChange = SafeArithmetic::SaturatingSubtract(vitalMaximum(), maximumBefore);
}

// The price of an upgrade stands in the row of the level being bought, so a station at level 2
// costs what row 3 says. All three stations read the same table. The saturating sum keeps a level
// of INT_MAX from wrapping to a negative one.
BigRational Gameplay::GetVitalityTrainingStationUpgradePrice(int currentLevel) const {
    return gameConfiguration->GetTrainingStationlevelData(SaturatingAdd(currentLevel, 1)).Price;
}

BigRational Gameplay::GetStaminaTrainingStationUpgradePrice(int currentLevel) const {
    return gameConfiguration->GetTrainingStationlevelData(SaturatingAdd(currentLevel, 1)).Price;
}

BigRational Gameplay::GetResilienceTrainingStationUpgradePrice(int currentLevel) const {
    return gameConfiguration->GetTrainingStationlevelData(SaturatingAdd(currentLevel, 1)).Price;
}

bool Gameplay::CanUpgradeVitalityTrainingStation(bool& notEnoughMoney, bool& requirementsMet, int& requiredStamina,
                                                 int& requiredResilience, bool& characterMaxedOut) const {
    const int level = gameState->VitalityTrainStationLevel.Value();
    return CanUpgradeTrainingStation(GetVitalityTrainingStationUpgradePrice(level), level, notEnoughMoney,
                                     requirementsMet, requiredStamina, requiredResilience, characterMaxedOut);
}

bool Gameplay::CanUpgradeStaminaTrainingStation(bool& notEnoughMoney, bool& requirementsMet, int& requiredStamina,
                                                int& requiredResilience, bool& characterMaxedOut) const {
    const int level = gameState->StaminaTrainStationLevel.Value();
    return CanUpgradeTrainingStation(GetStaminaTrainingStationUpgradePrice(level), level, notEnoughMoney,
                                     requirementsMet, requiredStamina, requiredResilience, characterMaxedOut);
}

bool Gameplay::CanUpgradeResilienceTrainingStation(bool& notEnoughMoney, bool& requirementsMet, int& requiredStamina,
                                                   int& requiredResilience, bool& characterMaxedOut) const {
    const int level = gameState->ResilienceTrainStationLevel.Value();
    return CanUpgradeTrainingStation(GetResilienceTrainingStationUpgradePrice(level), level, notEnoughMoney,
                                     requirementsMet, requiredStamina, requiredResilience, characterMaxedOut);
}

// Shared by the three stations; it only judges and changes no state. The money, stat and maxed-out
// results are reported separately, so a caller can tell which condition failed.
bool Gameplay::CanUpgradeTrainingStation(const BigRational& price, int currentStationLevel, bool& notEnoughMoney,
                                         bool& requirementsMet, int& requiredStamina, int& requiredResilience,
                                         bool& characterMaxedOut) const {
    notEnoughMoney = gameState->Money < price;
    // The next level may only be bought once one of its taps can be paid from a full bar.
    const TrainingStationLevelData& next =
        gameConfiguration->GetTrainingStationlevelData(SaturatingAdd(currentStationLevel, 1));
    // If the next row costs 25 energy and the energy maxima are 10, 20 and 30, the required
    // stamina is 2.
    requiredStamina = FirstRowReaching(gameConfiguration->StaminaValueDatas(), next.EnergyCost,
                                       [](const StaminaValueData& row) { return row.MaxEnergy; });
    requiredResilience = FirstRowReaching(gameConfiguration->ResilienceValueDatas(), next.HungerCost,
                                          [](const ResilienceValueData& row) { return row.MaxHunger; });
    // A requirement of -1 means no stat value can ever hold the cost. The stat comparisons below
    // pass easily against -1, so this flag is what refuses the upgrade in that case.
    characterMaxedOut = requiredStamina == -1 || requiredResilience == -1;
    // Every other out is already filled here, so this early return leaves none of them unset.
    if (gameState->Stamina().Value < requiredStamina) {
        requirementsMet = false;
        return false;
    }
    requirementsMet = gameState->Resilience().Value >= requiredResilience;
    if (notEnoughMoney || !requirementsMet) {
        return false;
    }
    // The last level has no better one to buy; the outs still describe that last row.
    return !characterMaxedOut && !IsTrainingStationMaxLevel(currentStationLevel);
}

bool Gameplay::IsTrainingStationMaxLevel(int stationLevel) const {
    // The test compares row addresses, so the lambda has to return a reference; returning a copy
    // would make neighbouring levels look different. In a table of five rows, levels 5 and 6 read
    // the same row and level 5 is the last.
    return IsAtLastLevelRow(
        stationLevel, [this](int level) -> const auto& {
            return gameConfiguration->GetTrainingStationlevelData(level);
        });
}

// The last level is the only thing checked here. Money and stat requirements are not examined and
// nothing is paid, so the caller has to do both.
void Gameplay::UpgradeTrainingStation(Stat<int>& level, const char* station) {
    if (IsTrainingStationMaxLevel(level.Value())) {
        Engine::Log::Warning(std::string("The ") + station + " is at its last level; it is not upgraded");
        return;
    }
    level.SetValue(SaturatingAdd(level.Value(), 1));
}

void Gameplay::UpgradeVitalityTrainingStation() {
    UpgradeTrainingStation(gameState->VitalityTrainStationLevel, "vitality training station");
}

void Gameplay::UpgradeStaminaTrainingStation() {
    UpgradeTrainingStation(gameState->StaminaTrainStationLevel, "stamina training station");
}

void Gameplay::UpgradeResilienceTrainingStation() {
    UpgradeTrainingStation(gameState->ResilienceTrainStationLevel, "resilience training station");
}

} // namespace Quelt
