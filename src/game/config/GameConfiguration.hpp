#pragma once

#include "game/config/ApplicationSettings.hpp"
#include "game/config/GeneralConfig.hpp"
#include "game/config/PrestigeLevelData.hpp"
#include "game/config/UIConfig.hpp"
#include "game/data/Bed.hpp"
#include "game/data/BedLevelData.hpp"
#include "game/data/Book.hpp"
#include "game/data/BookshelfLevelData.hpp"
#include "game/data/Business.hpp"
#include "game/data/CharacterStat.hpp"
#include "game/data/DepositLevelData.hpp"
#include "game/data/Education.hpp"
#include "game/data/Food.hpp"
#include "game/data/FridgeLevelData.hpp"
#include "game/data/Job.hpp"
#include "game/data/ResilienceValueData.hpp"
#include "game/data/StaminaValueData.hpp"
#include "game/data/Stock.hpp"
#include "game/data/TrainingStationLevelData.hpp"
#include "game/data/Transport.hpp"
#include "game/data/VitalityValueData.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace Quelt {

class GameTaskDefinition;

// All game data of one run, read-only once play starts. Items are referred to by address
// (`const Job*` and so on) for the whole run, so a configuration is neither copied nor moved.
class GameConfiguration {
public:
    // The five character stats in their fixed order.
    struct CharacterStats {
        CharacterStat vitality;
        CharacterStat stamina;
        CharacterStat resilience;
        CharacterStat intelligence;
        CharacterStat charisma;
    };

    GameConfiguration(Quelt::GeneralConfig generalConfig, Quelt::UIConfig uiConfig,
                      std::vector<DepositLevelData> depositLevelDatas, std::vector<Stock> stocks, std::vector<Job> jobs,
                      std::vector<Business> businesses, std::vector<Education> educations, std::vector<Food> foods,
                      std::vector<Book> books, std::vector<Transport> transports,
                      std::vector<int> levelsTotalRequiredExperience, std::vector<VitalityValueData> vitalityValueDatas,
                      std::vector<StaminaValueData> staminaValueDatas,
                      std::vector<ResilienceValueData> resilienceValueDatas, std::vector<BedLevelData> bedLevelDatas,
                      std::vector<FridgeLevelData> fridgeLevelDatas,
                      std::vector<BookshelfLevelData> bookshelfLevelDatas,
                      std::vector<TrainingStationLevelData> trainingStationLevelDatas,
                      std::vector<std::string> educationDegreesTitles,
                      std::vector<PrestigeLevelData> prestigeLevelDatas);
    ~GameConfiguration();
    GameConfiguration(const GameConfiguration&) = delete;
    GameConfiguration& operator=(const GameConfiguration&) = delete;

    const Quelt::GeneralConfig& GeneralConfig() const { return generalConfig; }
    const Quelt::UIConfig& UIConfig() const { return uiConfig; }
    const std::vector<std::shared_ptr<const GameTaskDefinition>>& TasksDefinitions() const { return tasksDefinitions; }
    const std::vector<Stock>& Stocks() const { return stocks; }
    const std::vector<Job>& Jobs() const { return jobs; }
    const std::vector<Business>& Businesses() const { return businesses; }
    const std::vector<Education>& Educations() const { return educations; }
    const std::vector<Food>& Foods() const { return foods; }
    const std::vector<Book>& Books() const { return books; }
    const std::vector<Transport>& Transports() const { return transports; }
    const std::vector<VitalityValueData>& VitalityValuesDatas() const { return vitalityValueDatas; }
    const std::vector<StaminaValueData>& StaminaValueDatas() const { return staminaValueDatas; }
    const std::vector<ResilienceValueData>& ResilienceValueDatas() const { return resilienceValueDatas; }

    void SetTasks(std::vector<std::shared_ptr<const GameTaskDefinition>> tasks) { tasksDefinitions = std::move(tasks); }

    // Level look-ups clamp to the first and last row. Furniture, training-station and deposit
    // levels count from 1, prestige levels and stat values from 0. An empty table throws
    // std::out_of_range naming it.
    const BedLevelData& GetBedLevelData(int level) const;
    const FridgeLevelData& GetFridgeLevelData(int level) const;
    const BookshelfLevelData& GetBookshelfLevelData(int level) const;
    const TrainingStationLevelData& GetTrainingStationlevelData(int level) const;
    const DepositLevelData& GetDepositLevelData(int level) const;
    const PrestigeLevelData& GetPrestigeLevelData(int level) const;
    const VitalityValueData& GetVitalityValueData(int value) const;
    const StaminaValueData& GetStaminaValueData(int value) const;
    const ResilienceValueData& GetResilienceValueData(int value) const;
    static int GetStatValueSafe(const std::vector<int>& values, int value);

    // Total experience to stand at a level; 2147483647 past the last authored level.
    int GetLevelTotalRequiredExperience(int level) const;
    // Experience from currentLevel to the next; 0 for a level of 0 or below.
    int GetLevelUpRequiredExperience(int currentLevel) const;
    // The title of holding that many degrees, else "Level N".
    std::string GetEducationDegreeTitle(int degreeLevel) const;

    // The authored assets beside the tables: the bed, the five stats and the application settings.
    void SetAssets(Quelt::Bed bedAsset, CharacterStats stats, Quelt::ApplicationSettings settings);
    const Quelt::Bed& Bed() const { return bed; }
    const CharacterStats& Stats() const { return characterStats; }
    // The five stats in order vitality, stamina, resilience, intelligence, charisma.
    std::array<const CharacterStat*, 5> AllCharacterStats() const;
    const Quelt::ApplicationSettings& ApplicationSettings() const { return applicationSettings; }

    // The first item with that exact ID, or null.
    const Job* FindJob(std::string_view id) const;
    const Education* FindEducation(std::string_view id) const;
    const Food* FindFood(std::string_view id) const;
    const Book* FindBook(std::string_view id) const;
    const Transport* FindTransport(std::string_view id) const;
    const Business* FindBusiness(std::string_view id) const;
    const Stock* FindStock(std::string_view id) const;
    const CharacterStat* FindCharacterStat(std::string_view id) const;

private:
    Quelt::GeneralConfig generalConfig;
    Quelt::UIConfig uiConfig;
    std::vector<std::shared_ptr<const GameTaskDefinition>> tasksDefinitions;
    std::vector<DepositLevelData> depositLevelDatas;
    std::vector<Stock> stocks;
    std::vector<Job> jobs;
    std::vector<Business> businesses;
    std::vector<Education> educations;
    std::vector<Food> foods;
    std::vector<Book> books;
    std::vector<Transport> transports;
    std::vector<int> levelsTotalRequiredExperience;
    std::vector<BedLevelData> bedLevelDatas;
    std::vector<FridgeLevelData> fridgeLevelDatas;
    std::vector<BookshelfLevelData> bookshelfLevelDatas;
    std::vector<VitalityValueData> vitalityValueDatas;
    std::vector<StaminaValueData> staminaValueDatas;
    std::vector<ResilienceValueData> resilienceValueDatas;
    std::vector<TrainingStationLevelData> trainingStationLevelDatas;
    std::vector<std::string> educationDegreesTitles;
    std::vector<PrestigeLevelData> prestigeLevelDatas;

    Quelt::Bed bed;
    CharacterStats characterStats;
    Quelt::ApplicationSettings applicationSettings;
};

} // namespace Quelt
