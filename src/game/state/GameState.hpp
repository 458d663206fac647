#pragma once

#include "engine/numeric/BigInteger.hpp"
#include "engine/numeric/Decimal.hpp"
#include "engine/time/DateTime.hpp"
#include "engine/time/TimeSpan.hpp"
#include "game/data/Book.hpp"
#include "game/data/Business.hpp"
#include "game/data/CharacterStat.hpp"
#include "game/data/Education.hpp"
#include "game/data/Food.hpp"
#include "game/data/Job.hpp"
#include "game/data/Stock.hpp"
#include "game/data/Transport.hpp"
#include "game/money/BigRational.hpp"
#include "game/state/DictionaryStat.hpp"
#include "game/state/InsertionOrderedMap.hpp"
#include "game/state/Stat.hpp"
#include "game/state/StorageValue.hpp"
#include "game/tasks/TaskCategory.hpp"
#include "utility/reflection/ReflectionUtility.hpp"

#include <cstdint>
#include <list>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace Quelt {

class GameTask;

// One player's whole progress. It holds no rules: the rules object changes it, the interface
// reads it, the save system writes and reads its members. Data items are the configuration's
// own objects, referred to by address and never copied. Not copyable (its wrappers carry
// change events); the rules object owns the one instance.
class GameState {
public:
    template <typename T> using Stat = Quelt::Stat<T>;
    template <typename Item> using StorageValue = Quelt::StorageValue<Item>;
    template <typename Key, typename Value> using DictionaryStat = Quelt::DictionaryStat<Key, Value>;

    // A clamped integer (the three vitals). Only SetValue clamps: moving a bound leaves the
    // current value as it is until the next SetValue.
    class LimitedValue {
    public:
        LimitedValue(int min, int max) : MinValue(min), MaxValue(max) {}

        int CurrentValue = 0;
        int MinValue = 0;
        int MaxValue = 0;

        void SetValue(int value) { CurrentValue = value < MinValue ? MinValue : value > MaxValue ? MaxValue : value; }
        void SetMinValue(int value) { MinValue = value; }
        void SetMaxValue(int value) { MaxValue = value; }
    };

    // One stat's level; no clamp.
    class CharacterStatValue {
    public:
        explicit CharacterStatValue(const CharacterStat* stat) : stat(stat) {}

        int Value = 0;
        const CharacterStat* CharaterStat() const { return stat; }
        void SetValue(int value) { Value = value; }

    private:
        const CharacterStat* stat;
    };

    using StockTrade = std::pair<const Quelt::Stock*, Engine::Decimal>;

    GameState(const CharacterStat* vitalityStat, const CharacterStat* staminaStat, const CharacterStat* resilienceStat,
              const CharacterStat* intelligenceStat, const CharacterStat* charismaStat);
    ~GameState();
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    BigRational Money;
    Stat<BigRational> TotalEarnedMoney;
    Stat<bool> Dead = false;
    Stat<BigRational> UnresolvedDeathPenaltyMoney;
    int Level = 1;
    int Experience = 0;
    Stat<bool> CoreTutorialFinished = false;
    std::vector<std::shared_ptr<GameTask>> Tasks;
    Engine::DateTime TasksResetTime;
    Engine::DateTime AdTaskResetTime;
    bool NewTasksNotNoticed = false;
    DictionaryStat<TaskCategory, int> CompletedTasksPerCategory;
    DictionaryStat<TaskCategory, bool> TaskCategoryAllowedRefresh;
    const Quelt::Job* Job = nullptr;
    int JobExperience = 0;
    const Quelt::Job* HighestUnlockedJob = nullptr;
    const Quelt::Job* NewJobToCheck = nullptr;
    Stat<BigRational> DepositedMoney;
    Stat<int> DepositLevel = 1;
    DictionaryStat<const Quelt::Stock*, Engine::BigInteger> OwnedStockShares;
    DictionaryStat<const Quelt::Stock*, BigRational> TotalStocksBoughtValue;
    std::list<StockTrade> StockBuyHistory;
    std::list<StockTrade> StockSellHistory;

    CharacterStatValue& Vitality() { return vitality; }
    CharacterStatValue& Stamina() { return stamina; }
    CharacterStatValue& Resilience() { return resilience; }
    CharacterStatValue& Intelligence() { return intelligence; }
    CharacterStatValue& Charisma() { return charisma; }
    const CharacterStatValue& Vitality() const { return vitality; }
    const CharacterStatValue& Stamina() const { return stamina; }
    const CharacterStatValue& Resilience() const { return resilience; }
    const CharacterStatValue& Intelligence() const { return intelligence; }
    const CharacterStatValue& Charisma() const { return charisma; }

    LimitedValue Health{0, 2147483647};
    LimitedValue Energy{0, 2147483647};
    LimitedValue Hunger{0, 2147483647};
    StorageValue<Quelt::Food> FoodStorage;
    StorageValue<Quelt::Book> BooksStorage;
    // Distinct, in the order bought.
    std::vector<const Quelt::Transport*> OwnedTransports;
    int BedLevel = 1;
    Stat<int> FridgeLevel = 1;
    Stat<int> BookshelfLevel = 0;
    Stat<int> VitalityTrainStationLevel = 0;
    Stat<int> StaminaTrainStationLevel = 0;
    Stat<int> ResilienceTrainStationLevel = 0;
    Stat<int> VitalityTrainingProgress = 0;
    Stat<int> StaminaTrainingProgress = 0;
    Stat<int> ResilienceTrainingProgress = 0;
    DictionaryStat<const Quelt::Education*, int> EducationsDegreeLevels;
    DictionaryStat<const Quelt::Education*, int> EducationsExperiences;
    DictionaryStat<const Quelt::Education*, bool> EducationsStartedState;
    const Quelt::Education* NewEducationToCheck = nullptr;
    DictionaryStat<const Quelt::Business*, bool> BusinessesStarted;
    DictionaryStat<const Quelt::Business*, int> BusinessesOwnedLocations;
    DictionaryStat<const Quelt::Business*, int> BusinessesOwnedEmployees;
    DictionaryStat<const Quelt::Business*, int> BusinessesLevels;
    DictionaryStat<const Quelt::Business*, int> BusinessesBusinessPoints;
    DictionaryStat<const Quelt::Business*, BigRational> BusinessesTotalEarned;
    const Quelt::Business* NewBusinessToCheck = nullptr;
    Engine::DateTime LastMoneyEvaluationTime;
    Engine::DateTime LastInterestEvaluationTime;
    Engine::DateTime FirstGameLaunchTime;
    Engine::DateTime SessionStartDateTime; // not saved
    double SessionStartTime = 0.0;         // the game clock at the session's start; not saved
    Stat<std::int64_t> LifeGems = std::int64_t{0};
    Stat<int> PrestigeLevel = 0;

    // Gives the two money-per-key maps their default of 0. Runs once, after loading.
    void Setup();

    // Wall-clock time from the first launch to this session's start plus the game-clock time
    // since then. `gameClockNow` is the engine's game clock in seconds.
    Engine::TimeSpan TotalTimePlayed(double gameClockNow) const;
    void MarkSessionStart(Engine::DateTime now, double gameClockNow);

    void SetFirstLaunchTime(Engine::DateTime date) { FirstGameLaunchTime = date; }
    void SetTasksResetTime(Engine::DateTime date) { TasksResetTime = date; }
    void SetAdTaskResetTime(Engine::DateTime date) { AdTaskResetTime = date; }
    void SetExperience(int experience) { Experience = experience; }
    void SetLevel(int level) { Level = level; }
    void SetMoney(BigRational money) { Money = std::move(money); }
    void SetNewTasksNotNoticed(bool value) { NewTasksNotNoticed = value; }
    void PickJob(const Quelt::Job* job) { Job = job; }
    void SetHighestUnlockedJob(const Quelt::Job* job) { HighestUnlockedJob = job; }
    void SetJobExperience(int experience) { JobExperience = experience; }
    void SetNewJobToCheck(const Quelt::Job* job) { NewJobToCheck = job; }
    void SetNewBusinessToCheck(const Quelt::Business* business) { NewBusinessToCheck = business; }
    void SetNewEducationToCheck(const Quelt::Education* education) { NewEducationToCheck = education; }
    void SetBedLevel(int level) { BedLevel = level; }
    void SetTasks(std::vector<std::shared_ptr<GameTask>> tasks) { Tasks = std::move(tasks); }

    // The record of one of the five stats (by the asset's identity); null for any other.
    CharacterStatValue* GetStatValue(const CharacterStat* stat);
    // Sets the stat's value; a stat that is not one of the five is logged and ignored.
    void SetStatValue(const CharacterStat* stat, int value);
    // The five stat records in order vitality, stamina, resilience, intelligence, charisma.
    const std::vector<CharacterStatValue*>& CharacterStatValues() const { return characterStatValues; }

    void AddTransport(const Quelt::Transport* transport);
    bool OwnsTransport(const Quelt::Transport* transport) const;

    // Makes a 0 entry for a book not read yet.
    int GetBookProgress(const Quelt::Book* book) { return booksProgress.GetOrAdd(book); }
    void SetBookProgress(const Quelt::Book* book, int progress) { booksProgress.GetOrAdd(book) = progress; }
    const InsertionOrderedMap<const Quelt::Book*, int>& BooksProgress() const { return booksProgress; }
    void RestoreBooksProgress(InsertionOrderedMap<const Quelt::Book*, int> progress) {
        booksProgress = std::move(progress);
    }

    void SetHealthTrainStationLevel(int level) { VitalityTrainStationLevel = level; }
    void SetEnergyTrainStationLevel(int level) { StaminaTrainStationLevel = level; }
    void SetHungerTrainStationLevel(int level) { ResilienceTrainStationLevel = level; }
    // The training progress of vitality, stamina or resilience; null for the others.
    Stat<int>* GetTrainingProgressStat(const CharacterStat* stat);

private:
    friend class Quelt::ReflectionUtility;
    // Declaration order of the private fields; the stat list is collected from it.
    static constexpr auto ReflectedFields() {
        return std::tuple{&GameState::vitality,         &GameState::stamina,     &GameState::resilience,
                          &GameState::intelligence,     &GameState::charisma,    &GameState::booksProgress,
                          &GameState::vitalityStat,     &GameState::staminaStat, &GameState::resilienceStat,
                          &GameState::intelligenceStat, &GameState::charismaStat};
    }

    CharacterStatValue vitality;
    CharacterStatValue stamina;
    CharacterStatValue resilience;
    CharacterStatValue intelligence;
    CharacterStatValue charisma;
    std::vector<CharacterStatValue*> characterStatValues;
    InsertionOrderedMap<const Quelt::Book*, int> booksProgress;
    const CharacterStat* vitalityStat;
    const CharacterStat* staminaStat;
    const CharacterStat* resilienceStat;
    const CharacterStat* intelligenceStat;
    const CharacterStat* charismaStat;
};

} // namespace Quelt
