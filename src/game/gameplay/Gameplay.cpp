#include "game/gameplay/Gameplay.hpp"

#include "engine/log/Log.hpp"
#include "engine/time/Time.hpp"
#include "game/money/MoneyString.hpp"
#include "game/tasks/GameplayTasks.hpp"

#include <stdexcept>
#include <string>
#include <utility>

namespace Quelt {

Gameplay::Gameplay()
    : allStats(ReflectionUtility::GetFieldsOfType<const CharacterStat*>(*this)), utcClock(&Engine::DateTime::UtcNow) {
    // The daily tasks make the first offer and renew it from the frame loop.
    GameplayTasks::InstallHooks(hooks);
}

Gameplay::~Gameplay() = default;

void Gameplay::SetCharacterStats(const CharacterStat* vitality, const CharacterStat* stamina,
                                 const CharacterStat* resilience, const CharacterStat* intelligence,
                                 const CharacterStat* charisma) {
    vitalityStat = vitality;
    staminaStat = stamina;
    resilienceStat = resilience;
    intelligenceStat = intelligence;
    charismaStat = charisma;
}

void Gameplay::SetUtcClock(UtcClock clock) {
    utcClock = clock ? std::move(clock) : UtcClock(&Engine::DateTime::UtcNow);
}

std::vector<const CharacterStat*> Gameplay::AllStats() const {
    std::vector<const CharacterStat*> stats;
    stats.reserve(allStats.size());
    for (const CharacterStat** field : allStats) {
        stats.push_back(*field);
    }
    return stats;
}

void Gameplay::StartGameplay(std::shared_ptr<const Quelt::GameConfiguration> configuration,
                             const LoadGameStateData& loader) {
    if (!configuration) {
        throw std::invalid_argument("StartGameplay needs a game configuration");
    }
    gameConfiguration = std::move(configuration);
    // The market scale as a decimal of at most 7 significant digits.
    marketTimeScale = Engine::Decimal::FromFloat(gameConfiguration->GeneralConfig().MarketTimeScale);
    interestRate.reset();
    // Stat assets the scene did not set are the configuration's own, so both always agree.
    const auto configured = gameConfiguration->AllCharacterStats();
    for (std::size_t i = 0; i < allStats.size(); ++i) {
        if (*allStats[i] == nullptr) {
            *allStats[i] = configured[i];
        }
    }
    const auto makeState = [this] {
        return std::make_unique<Quelt::GameState>(vitalityStat, staminaStat, resilienceStat, intelligenceStat,
                                                  charismaStat);
    };

    gameState = makeState();
    bool loaded = false;
    if (loader) {
        loader(*gameState, loaded);
        // A player who left before finishing the guided play-through starts over; the next
        // save overwrites the stored progress.
        if (loaded && !gameState->CoreTutorialFinished.Value()) {
            loaded = false;
            gameState = makeState();
        }
    }
    gameState->Setup();

    {
        Quelt::GameState& state = *gameState;
        const int maxHealth = gameConfiguration->GetVitalityValueData(state.Vitality().Value).MaxHealth;
        const int maxEnergy = gameConfiguration->GetStaminaValueData(state.Stamina().Value).MaxEnergy;
        const int maxHunger = gameConfiguration->GetResilienceValueData(state.Resilience().Value).MaxHunger;
        if (!loaded) {
            state.Health.SetMaxValue(maxHealth);
            state.Energy.SetMaxValue(maxEnergy);
            state.Hunger.SetMaxValue(maxHunger);
            state.Health.SetValue(state.Health.MaxValue);
            state.Energy.SetValue(state.Energy.MaxValue);
            state.Hunger.SetValue(state.Hunger.MaxValue);
        } else {
            RepairLoadedVital(state.Health, maxHealth, "health");
            RepairLoadedVital(state.Energy, maxEnergy, "energy");
            RepairLoadedVital(state.Hunger, maxHunger, "hunger");
        }
    }

    const Engine::DateTime now = utcClock();
    for (Engine::DateTime* stamp : {&gameState->FirstGameLaunchTime, &gameState->LastMoneyEvaluationTime,
                                    &gameState->LastInterestEvaluationTime}) {
        if (stamp->IsUnset()) {
            *stamp = now;
        }
    }
    for (Engine::DateTime* reset : {&gameState->TasksResetTime, &gameState->AdTaskResetTime}) {
        if (reset->IsUnset()) {
            *reset = utcClock().AddDays(1);
        }
    }

    if (gameState->Job == nullptr && !gameConfiguration->Jobs().empty()) {
        gameState->PickJob(&gameConfiguration->Jobs().front());
    }
    gameState->MarkSessionStart(now, Engine::Time::GameTimeAsDouble());

    // The interface hub binds every screen here; without one (no window) the step is skipped.
    if (hooks.BindInterface) {
        hooks.BindInterface(*this);
    }
    started = true;
    // A death left unresolved when the game was closed costs its penalty now.
    ResolveDeath(true);
    // The daily tasks build the first offer; without their hook (a bare rules test) the step is skipped.
    if (gameState->Tasks.empty() && hooks.GenerateTasks) {
        hooks.GenerateTasks(*this);
    }
    // The core tutorial needs the interface and the tutorial tools; without them it is skipped.
    if (!gameState->CoreTutorialFinished.Value() && hooks.StartCoreTutorial) {
        hooks.StartCoreTutorial(*this);
    }
}

// A save that lost a vital (or its bounds) would start the player dead, or with a bar that can
// never fill: such a vital takes the maximum its stat level gives and starts full. A sound vital
// keeps its stored bounds and only has its current value brought inside them.
void Gameplay::RepairLoadedVital(Quelt::GameState::LimitedValue& vital, int configuredMaximum, const char* name) {
    constexpr int unsetMaximum = 2147483647;
    const bool damaged =
        vital.MaxValue <= 0 || vital.MaxValue == unsetMaximum || vital.MinValue < 0 || vital.MinValue > vital.MaxValue;
    if (!damaged) {
        vital.SetValue(vital.CurrentValue);
        return;
    }
    Engine::Log::Error(std::string("The saved ") + name + " is missing or out of range (" +
                       std::to_string(vital.CurrentValue) + " of " + std::to_string(vital.MinValue) + ".." +
                       std::to_string(vital.MaxValue) + "); it starts full at " + std::to_string(configuredMaximum));
    vital.SetMinValue(0);
    vital.SetMaxValue(configuredMaximum);
    vital.SetValue(configuredMaximum);
}

Quelt::GameState& Gameplay::GameState() {
    return const_cast<Quelt::GameState&>(std::as_const(*this).GameState());
}

const Quelt::GameState& Gameplay::GameState() const {
    if (!gameState) {
        throw std::logic_error("The game has not been started: there is no progress record yet");
    }
    return *gameState;
}

const Quelt::GameConfiguration& Gameplay::GameConfiguration() const {
    if (!gameConfiguration) {
        throw std::logic_error("The game has not been started: there is no configuration yet");
    }
    return *gameConfiguration;
}

void Gameplay::MarkTutorialFinished() {
    gameState->CoreTutorialFinished.SetValue(true);
}

void Gameplay::MarkJobsChecked() {
    gameState->SetNewJobToCheck(nullptr);
}

void Gameplay::MarkEducationsChecked() {
    gameState->SetNewEducationToCheck(nullptr);
}

void Gameplay::MarkBusinessesChecked() {
    gameState->SetNewBusinessToCheck(nullptr);
}

std::string Gameplay::GetMoneyString(const BigRational& money, bool includeDolarSign, bool decimals, bool roundedUp,
                                     bool minusSign) {
    return Quelt::GetMoneyString(money, includeDolarSign, decimals, roundedUp, minusSign);
}

} // namespace Quelt
