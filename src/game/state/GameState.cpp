/*
 * Sets up a player's progress and answers lookups over it. The constructor keeps each stat asset
 * twice, in its level record and as a plain pointer: GetStatValue searches the records,
 * GetTrainingProgressStat compares the pointers, and both match by address. TotalTimePlayed relies
 * on the two stamps that MarkSessionStart sets together.
 */
#include "game/state/GameState.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>

namespace Quelt {

// The collected list points at this object's own records, so it is valid only at this object's
// address.
GameState::GameState(const CharacterStat* vitalityStatAsset, const CharacterStat* staminaStatAsset,
                     const CharacterStat* resilienceStatAsset, const CharacterStat* intelligenceStatAsset,
                     const CharacterStat* charismaStatAsset)
    : vitality(vitalityStatAsset), stamina(staminaStatAsset), resilience(resilienceStatAsset),
      intelligence(intelligenceStatAsset), charisma(charismaStatAsset),
      characterStatValues(ReflectionUtility::GetFieldsOfType<CharacterStatValue>(*this)),
      vitalityStat(vitalityStatAsset), staminaStat(staminaStatAsset), resilienceStat(resilienceStatAsset),
      intelligenceStat(intelligenceStatAsset), charismaStat(charismaStatAsset) {}

// Out of line: the task list's element type is complete only in the task code.
GameState::~GameState() = default;

void GameState::Setup() {
    TotalStocksBoughtValue.getDefaultValue = [] { return BigRational(0); };
    BusinessesTotalEarned.getDefaultValue = [] { return BigRational(0); };
}

Engine::TimeSpan GameState::TotalTimePlayed(double gameClockNow) const {
    // With a first launch at 10:00, a session start at 12:00 on game clock 30 and a clock now at
    // 90, this gives 2 hours plus 60 seconds.
    return (SessionStartDateTime - FirstGameLaunchTime) +
           Engine::TimeSpan::FromSeconds(gameClockNow - SessionStartTime);
}

void GameState::MarkSessionStart(Engine::DateTime now, double gameClockNow) {
    SessionStartDateTime = now;
    SessionStartTime = gameClockNow;
}

GameState::CharacterStatValue* GameState::GetStatValue(const CharacterStat* stat) {
    for (CharacterStatValue* value : characterStatValues) {
        if (value->CharaterStat() == stat) {
            return value;
        }
    }
    return nullptr;
}

void GameState::SetStatValue(const CharacterStat* stat, int value) {
    if (CharacterStatValue* record = GetStatValue(stat)) {
        record->SetValue(value);
        return;
    }
    Engine::Log::Error("SetStatValue: not one of the five character stats: " + (stat ? stat->ID : std::string("none")));
}

void GameState::AddTransport(const Quelt::Transport* transport) {
    // Adding an owned transport again changes nothing, which keeps the list distinct.
    if (!OwnsTransport(transport)) {
        OwnedTransports.push_back(transport);
    }
}

bool GameState::OwnsTransport(const Quelt::Transport* transport) const {
    return std::find(OwnedTransports.begin(), OwnedTransports.end(), transport) != OwnedTransports.end();
}

GameState::Stat<int>* GameState::GetTrainingProgressStat(const CharacterStat* stat) {
    // Without this check, null would match a stat asset that was itself passed as null to the
    // constructor.
    if (stat == nullptr) {
        return nullptr;
    }
    if (stat == vitalityStat) {
        return &VitalityTrainingProgress;
    }
    if (stat == staminaStat) {
        return &StaminaTrainingProgress;
    }
    if (stat == resilienceStat) {
        return &ResilienceTrainingProgress;
    }
    return nullptr;
}

} // namespace Quelt
