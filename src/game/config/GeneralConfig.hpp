#pragma once

namespace Quelt {

// Gameplay constants authored with the game data.
struct GeneralConfig {
    float DefaultActionDuration = 0.0f; // seconds of one timed action, before transport reductions
    int StudyPointsPerTap = 0;
    float MarketTimeScale = 0.0f; // market hours per real hour
    float NetworthCurrentMoneyMultiplier = 0.0f;
    int DeathPenaltySafeLevels = 0;
    float ReviveHealthPercentage = 0.0f;
    float ReviveEnergyPercentage = 0.0f;
    float ReviveHungerPercentage = 0.0f;
    float DepositPayoutIntervalSeconds = 0.0f;
};

} // namespace Quelt
