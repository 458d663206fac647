#pragma once

#include "engine/events/Event.hpp"
#include "engine/numeric/BigInteger.hpp"
#include "engine/numeric/Decimal.hpp"
#include "engine/scene/Component.hpp"
#include "engine/time/DateTime.hpp"
#include "engine/time/TimeSpan.hpp"
#include "game/config/GameConfig.hpp"
#include "game/config/GameConfiguration.hpp"
#include "game/data/DeathData.hpp"
#include "game/gameplay/BasicStatusType.hpp"
#include "game/gameplay/GameplayHooks.hpp"
#include "game/money/BigRational.hpp"
#include "game/money/GameCurrencyFormatter.hpp"
#include "game/state/GameState.hpp"
#include "game/unlocks/IUnlockRequirement.hpp"
#include "utility/reflection/ReflectionUtility.hpp"

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Quelt {

// The rules object: owns the progress record and the run's configuration, carries out every
// player action, raises the events the interface and the tasks follow, and credits the
// time-driven income every frame. Operations are split by topic over Gameplay_*.cpp.
//
// Nothing may be asked of it before StartGameplay: until then there is no progress record.
// Time: "now" (UTC) comes from an injectable clock; the game clock (market time, session
// start) and the unscaled clock (unlock check) are the current runtime's.
class Gameplay : public Engine::Component {
public:
    // Called with the new progress record; sets the flag when it loaded an existing save into it.
    using LoadGameStateData = std::function<void(Quelt::GameState& gameState, bool& loadedExistingSave)>;
    using UtcClock = std::function<Engine::DateTime()>;
    using GameCurrencyFormatter = Quelt::GameCurrencyFormatter;
    using RequirementList = std::vector<std::unique_ptr<IUnlockRequirement>>;

    // --- events, raised after the state changed ---
    Engine::Event<> OnHealthChanged;
    Engine::Event<> OnEnergyChanged;
    Engine::Event<> OnHungerChanged;
    Engine::Event<> OnMaxHealthChanged;
    Engine::Event<> OnMaxEnergyChanged;
    Engine::Event<> OnMaxHungerChanged;
    Engine::Event<int> OnLevelUp; // the new level, once per call that gained levels
    Engine::Event<const DeathData&> OnDeath;
    Engine::Event<> OnWorkPerformed;
    Engine::Event<> OnBedUpgrade;
    Engine::Event<> OnFridgeUpgrade;
    Engine::Event<> OnTasksGenerated; // raised by the task rules after every new offer
    Engine::Event<const Food*, int> OnFoodEaten;
    Engine::Event<const BigRational&> OnMoneyDeposited;
    Engine::Event<const CharacterStat*, int> OnStatIncrease;
    Engine::Event<const Stock*, const Engine::BigInteger&> OnSharesBought;
    Engine::Event<const Book*, int> OnBooksBought;
    Engine::Event<const Book*> OnBookCompleted;
    Engine::Event<const Transport*> OnTransportBought;

    Gameplay();
    ~Gameplay() override;

    // --- scene references ---
    // The five stat assets. Any left unset when play starts are the configuration's own.
    void SetCharacterStats(const CharacterStat* vitality, const CharacterStat* stamina, const CharacterStat* resilience,
                           const CharacterStat* intelligence, const CharacterStat* charisma);
    void SetGameConfig(const Quelt::GameConfig* config) { gameConfig = config; }
    void SetBed(const Quelt::Bed* bedAsset) { bed = bedAsset; }
    void SetHooks(GameplayHooks value) { hooks = std::move(value); }
    GameplayHooks& Hooks() { return hooks; }
    // Play reads the system's UTC time; tests give a clock of their own.
    void SetUtcClock(UtcClock clock);

    // --- lifecycle (Gameplay.cpp) ---
    // Starts the game: a new progress record, loaded through the loader when one is given (a
    // save whose tutorial was not finished is dropped), unset stamps set, the first job, the
    // interface bound, a leftover death resolved, tasks offered, the tutorial started.
    void StartGameplay(std::shared_ptr<const Quelt::GameConfiguration> configuration,
                       const LoadGameStateData& loader = {});
    // One pass of the frame loop: business income, stock-history pruning, deposit interest,
    // the half-second unlock check and task renewal. The scene runs it every frame; nothing
    // happens before the game is started.
    void RunFrameLoop();
    void MarkTutorialFinished();
    void MarkJobsChecked();
    void MarkEducationsChecked();
    void MarkBusinessesChecked();

    // Both exist from StartGameplay on; asked for earlier, they throw std::logic_error.
    Quelt::GameState& GameState();
    const Quelt::GameState& GameState() const;
    const Quelt::GameConfiguration& GameConfiguration() const;
    bool Started() const { return started; }
    // Vitality, stamina, resilience, intelligence, charisma.
    std::vector<const CharacterStat*> AllStats() const;
    const CharacterStat* VitalityStat() const { return vitalityStat; }
    const CharacterStat* StaminaStat() const { return staminaStat; }
    const CharacterStat* ResilienceStat() const { return resilienceStat; }
    const CharacterStat* IntelligenceStat() const { return intelligenceStat; }
    const CharacterStat* CharismaStat() const { return charismaStat; }

    // The text of every amount of money shown: cents, then the short-scale suffix, "-" and "$"
    // in front. roundedUp has no effect.
    static std::string GetMoneyString(const BigRational& money, bool includeDolarSign = true, bool decimals = false,
                                      bool roundedUp = false, bool minusSign = true);

    // --- vitals, stats, experience, death, prestige, money (Gameplay_Vitals.cpp) ---
    // Each clamps to 0 ... maximum and raises its change event, changed or not.
    void SetHealth(int value);
    void SetEnergy(int value);
    void SetHunger(int value);
    void IncreaseHealth(int amount);
    void IncreaseEnergy(int amount);
    void IncreaseHunger(int amount);
    void DecreaseEnergy(int amount);
    void DecreaseHunger(int amount);
    // Raises OnDeath (again) whenever health is left at 0.
    void DecreaseHealth(int amount);
    // The cost of a tapped action: a hunger shortfall is taken from health first.
    void PerformHealthDamagingAction(int energyCost, int hungerCost);
    bool IsLowHunger() const;

    // The stat's record; null for a stat that is not one of the five.
    Quelt::GameState::CharacterStatValue* GetStatValue(const CharacterStat* stat);
    void SetStatValue(const CharacterStat* stat, int value);
    void IncreaseStat(const CharacterStat* stat, int amount);
    void UpdateStatsMaxValues();
    void UpdateStatsMaxValues(std::map<BasicStatusType, int>& changes);
    std::optional<BasicStatusType> GetStatusTypeFromStat(const CharacterStat* stat) const;
    // Trainings to reach the next value of vitality, stamina or resilience; std::logic_error
    // for any other stat.
    int GetCharacterStatRequiredTrainings(const CharacterStat* stat);

    void AddExperience(int amount);
    float GetLevelUpProgress() const;

    bool EligibleForDeathPenalty() const;
    BigRational GetDeathPenalty() const;
    void SetUnresolvedDeath(const BigRational& money);
    void ResolveDeath(bool penalty);

    void RemoveMoney(const BigRational& amount);
    float GetMultiplier() const;
    bool CanUpgradePrestige() const;
    void UpgradePrestige();
    void AddLifeCrystals(int amount);
    BigRational GetNetworth() const;

    // --- work, jobs, educations (Gameplay_Work.cpp) ---
    BigRational GetJobSalary(const Job& job) const;
    void PerformWork(const Job& job);
    void EarnJobMoney(const BigRational& amount);
    int GetWorkTapExperienceGain(const Job& job) const { return job.ExperienceGain; }
    int GetWorkTapEnergyCost(const Job& job) const { return job.EnergyCost; }
    int GetJobEnergyCost(const Job& job) const { return job.EnergyCost; }
    int GetWorkTapHungerCost(const Job& job) const { return job.HungerCost; }
    int GetJobHungerCost(const Job& job) const { return job.HungerCost; }
    float GetWorkTapDuration(const Job& job) const;
    float GetEducationTapDuration(const Education& education) const;
    float GetBusinessTapDuration(const Business& business) const;
    float GetTransportReducedActionDuration(float originalDuration) const;

    const Job* GetCurrentJob() const { return gameState->Job; }
    // No requirement test; none clears the current job.
    void PickJob(const Job* job);
    bool IsJobUnlocked(const Job& job);
    bool IsJobUnlocked(const Job& job, int level);
    RequirementList GetJobUnlockRequirements(const Job& job, std::optional<int> level = std::nullopt);
    void UnlockJob(const Job& job);

    bool IsEducationUnlocked(const Education& education);
    bool IsEducationUnlocked(const Education& education, int level);
    RequirementList GetEducationUnlockRequirements(const Education& education, std::optional<int> level = std::nullopt);
    bool IsEducationStarted(const Education& education) const;
    void StartEducation(const Education& education);
    bool IsEducationCompleted(const Education& education) const;
    const EducationDegreeData* GetNextEducationDegree(const Education& education) const;
    void AddEducationExperience(const Education& education, int points, bool& leveledUp);

    // --- household (Gameplay_Household.cpp; training stations in Gameplay_Training.cpp) ---
    // The smallest of amount, what the cash buys at the price and the free space.
    int GetAmountResourceLimited(int amount, const BigRational& itemPrice, int freeSpace, bool& cantAffordAny,
                                 bool& noSpace) const;

    int GetFridgeMaxSpace() const;
    int GetFridgeFreeSpace() const;
    BigRational GetFridgeUpgradePrice(int currentLevel) const;
    bool IsFoodFallbackFood(const Food& food) const;
    bool UseFoodFallbackPrice(const Food& food) const;
    int GetFoodAmountResourceLimited(const Food& food, int amount, bool& cantAffordAny, bool& noSpaceInFridge,
                                     BigRational& totalCost) const;
    // Stores the limited amount (no money is taken) and returns the amount asked for.
    int AddFood(const Food& food, int amount);
    int AddFood(const Food& food, int amount, bool& cantAffordAny, bool& noSpaceInFridge);
    int GetFoodEatableAmount(const Food& food, int& missingHunger, bool& full, bool& emptyStorage) const;
    void EatFood(const Food& food, int amount);
    void UpgradeFridge();

    int GetBedLevel() const { return gameState->BedLevel; }
    // At the last row of its level table (or past it, in an older save) a piece has no better
    // level to buy: its upgrade is refused, and the screens say so instead of showing a price.
    bool IsBedMaxLevel() const;
    bool IsFridgeMaxLevel() const;
    bool IsBookshelfMaxLevel() const;
    // The one station table serves all three stations.
    bool IsTrainingStationMaxLevel(int stationLevel) const;
    // Changes nothing (and raises no event) at the last level.
    void UpgradeBed();
    void Sleep();

    // The station row of vitality, stamina or resilience; null for the other stats.
    const TrainingStationLevelData* GetCharacterStatLevelData(const CharacterStat* stat) const;
    int GetCharacterStatExcerciseEnergyCost(const CharacterStat* stat) const;
    int GetCharacterStatExcerciseHungerCost(const CharacterStat* stat) const;
    bool CanExcercise(const CharacterStat* stat) const;
    // One finished training tap. statusChange: how much the maximum of the stat's vital rose.
    void Excercise(const CharacterStat* stat, int& statusChange, int& statChange);
    BigRational GetVitalityTrainingStationUpgradePrice(int currentLevel) const;
    BigRational GetStaminaTrainingStationUpgradePrice(int currentLevel) const;
    BigRational GetResilienceTrainingStationUpgradePrice(int currentLevel) const;
    bool CanUpgradeVitalityTrainingStation(bool& notEnoughMoney, bool& requirementsMet, int& requiredStamina,
                                           int& requiredResilience, bool& characterMaxedOut) const;
    bool CanUpgradeStaminaTrainingStation(bool& notEnoughMoney, bool& requirementsMet, int& requiredStamina,
                                          int& requiredResilience, bool& characterMaxedOut) const;
    bool CanUpgradeResilienceTrainingStation(bool& notEnoughMoney, bool& requirementsMet, int& requiredStamina,
                                             int& requiredResilience, bool& characterMaxedOut) const;
    bool CanUpgradeTrainingStation(const BigRational& price, int currentStationLevel, bool& notEnoughMoney,
                                   bool& requirementsMet, int& requiredStamina, int& requiredResilience,
                                   bool& characterMaxedOut) const;
    // Each changes nothing at the last level.
    void UpgradeVitalityTrainingStation();
    void UpgradeStaminaTrainingStation();
    void UpgradeResilienceTrainingStation();

    int GetBookshelfMaxSpace() const;
    int GetBookshelfFreeSpace() const;
    // Every caller passes the stored level; the price is that of the stored level + 1.
    BigRational GetBookshelfUpgradePrice(int currentLevel) const;
    void UpgradeBookshelf();
    int GetBooksAmountResourceLimited(const Book& book, int amount, bool& cantAffordAny,
                                      bool& noSpaceInBookshelf) const;
    int AddBook(const Book& book, int amount);
    int AddBook(const Book& book, int amount, bool& cantAffordAny, bool& noSpaceInBookshelf);
    void BuyBook(const Book& book, int amount);
    bool CanReadBook(const Book& book, bool& tooTired) const;
    void ReadBook(const Book& book, bool& finished);
    std::vector<std::pair<const CharacterStat*, int>> GetBookStats(const Book& book) const;

    bool CanGetTransport(const Transport& transport, bool& cantAffordAny, bool& alreadyOwns) const;
    bool AddTransport(const Transport& transport);
    void BuyTransport(const Transport& transport);

    // --- businesses (Gameplay_Business.cpp) ---
    RequirementList GetBusinessUnlockRequirements(const Business& business);
    bool CanStartBusiness(const Business& business);
    void StartBusiness(const Business& business);
    BigRational GetBusinessEarningsPerHour(const Business& business) const;
    void EarnBusinessMoney(const Business& business, const BigRational& amount);
    BigRational GetBusinessHireEmployeeMoneyPrice(const Business& business) const;
    int GetBusinessHireEmployeeBPPrice(const Business& business) const;
    BigRational GetBusinessNewLocationMoneyPrice(const Business& business) const;
    int GetBusinessNewLocationBPPrice(const Business& business) const;
    BigRational GetBusinessUpgradeMoneyPrice(const Business& business) const;
    int GetBusinessUpgradeBPPrice(const Business& business) const;
    bool CanHireEmployee(const Business& business) const;
    void BusinessHireEmployee(const Business& business);
    bool CanBusinessOpenNewLocation(const Business& business) const;
    void BusinessOpenNewLocation(const Business& business);
    bool CanUpgradeBusiness(const Business& business) const;
    void UpgradeBusiness(const Business& business);
    int GetBusinessTapEnergyCost(const Business& business) const;
    int GetBuisnessTapBusinessPointsGain(const Business& business) const;
    void AddBusinessPoints(const Business& business, int points);

    // --- market and deposit (Gameplay_Market.cpp) ---
    float GetMarketTimeScale() const;
    Engine::Decimal ConvertRealTimeToMarketTime(const Engine::Decimal& realTimeInSeconds) const;
    Engine::Decimal ConvertMarketTimeToRealTime(const Engine::Decimal& marketTimeInSeconds) const;
    Engine::Decimal GetCurrentMarketHour() const;
    // amount -1: as many as the cash buys.
    void BuyStock(const Stock& stock, const Engine::BigInteger& amount);
    // amount -1: every share held.
    void SellStock(const Stock& stock, const Engine::BigInteger& amount);
    void EarnStocksMoney(const BigRational& money, const BigRational& profit);
    BigRational GetStockProfitLoss(const Stock& stock) const;
    Engine::BigInteger GetAffordableStockAmount(const Stock& stock) const;

    bool IsDepositMaxLevel() const;
    // No at the last level, whatever the cash; the upgrade then changes and takes nothing.
    bool CanUpgradeDepositLevel() const;
    void UpgradeDepositLevel();
    void DepositMoney(const BigRational& amount);
    void WithdrawMoney(const BigRational& amount);
    void GainMoneyInDeposit(const BigRational& money);
    void GainInterestMoney(const BigRational& money);

    // --- task timing (Gameplay_FrameLoop.cpp) ---
    // Zero or negative once due.
    Engine::TimeSpan GetTimeToTasksReset() const;
    Engine::TimeSpan GetTimeToAdTaskReset() const;
    Engine::DateTime UtcNow() const { return utcClock(); }

protected:
    void OnFrame() override { RunFrameLoop(); }

private:
    static void RepairLoadedVital(Quelt::GameState::LimitedValue& vital, int configuredMaximum, const char* name);

    friend class Quelt::ReflectionUtility;
    static constexpr auto ReflectedFields() {
        return std::tuple{&Gameplay::vitalityStat, &Gameplay::staminaStat, &Gameplay::resilienceStat,
                          &Gameplay::intelligenceStat, &Gameplay::charismaStat};
    }

    // Frame-loop steps (Gameplay_FrameLoop.cpp).
    void EarnBusinessIncome(Engine::DateTime now);
    void PruneStockHistory();
    void PruneStockHistory(std::list<Quelt::GameState::StockTrade>& history, const Engine::Decimal& maxHours,
                           const Engine::Decimal& currentHour);
    void PayDepositInterest(Engine::DateTime now);
    void CheckNewUnlocks();
    void RenewTasks();

    // Vital helpers.
    void SetVital(Quelt::GameState::LimitedValue& vital, std::int64_t value, const Engine::Event<>& changed);
    float HungerFraction() const;
    int ReviveValue(float percentage, int maximum) const;

    // Requirement lists shared by jobs, educations and businesses.
    void AddStatRequirements(RequirementList& list, int vitality, int stamina, int resilience, int intelligence,
                             int charisma) const;
    static bool AllMet(const RequirementList& requirements, Gameplay& gameplay);

    // The station level of vitality, stamina or resilience; null for the others.
    Stat<int>* TrainingStationLevel(const CharacterStat* stat) const;
    void UpgradeTrainingStation(Stat<int>& level, const char* station);
    // The stock's price now, widened to a double: the price of a trade.
    BigRational TradePrice(const Stock& stock, const Engine::Decimal& hour) const;
    // An hourly amount per second, as the income of one second is credited.
    static BigRational PerSecond(const BigRational& perHour);
    // Income per hour with the prestige multiplier already made a money number (the frame loop
    // makes it once for every business).
    BigRational EarningsPerHour(const Business& business, const BigRational& multiplier) const;
    // The fraction of the deposit paid per second at the current deposit level.
    const Engine::Decimal& InterestRatePerSecond();
    // Raises a business's count or level by one and pays the step's two prices.
    void BuyBusinessStep(const Business& business, DictionaryStat<const Business*, int>& counter,
                         const BigRational& moneyPrice, int pointsPrice);
    // Adds to the cash and to the earned total.
    void EarnMoney(const BigRational& amount);

    const Quelt::GameConfig* gameConfig = nullptr;
    const CharacterStat* vitalityStat = nullptr;
    const CharacterStat* staminaStat = nullptr;
    const CharacterStat* resilienceStat = nullptr;
    const CharacterStat* intelligenceStat = nullptr;
    const CharacterStat* charismaStat = nullptr;
    const Quelt::Bed* bed = nullptr;
    GameplayHooks hooks;

    std::unique_ptr<Quelt::GameState> gameState;
    std::shared_ptr<const Quelt::GameConfiguration> gameConfiguration;
    // The stat fields above, collected once at construction in declaration order.
    std::vector<const CharacterStat**> allStats;
    bool started = false;
    float lastNewUnlocksCheckTime = 0.0f;
    std::unordered_map<const Job*, bool> lastJobsUnlockStates;
    std::unordered_map<const Business*, bool> lastBusinessesUnlockStates;
    std::unordered_map<const Education*, bool> lastEducationsUnlockStates;
    UtcClock utcClock;
    // Per-run constants of the frame loop, made once instead of every frame.
    Engine::Decimal marketTimeScale;
    std::optional<std::pair<int, Engine::Decimal>> interestRate; // deposit level, rate per second
};

} // namespace Quelt
