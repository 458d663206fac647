#pragma once

#include "game/config/ApplicationSettings.hpp"
#include "game/config/GameConfiguration.hpp"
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
#include "game/data/ResilienceValueData.hpp"
#include "game/data/StaminaValueData.hpp"
#include "game/data/Stock.hpp"
#include "game/data/TrainingStationLevelData.hpp"
#include "game/data/Transport.hpp"
#include "game/data/VitalityValueData.hpp"
#include "game/money/BigRational.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Quelt {

// The game data asset: every table as the importer wrote it. Some tables hold the run-time
// item types directly; the rest are rows that mirror spreadsheet columns and are converted
// into run-time objects when the configuration is built.
class SheetsData {
public:
    struct JobData {
        struct EducationRequirement {
            std::string educationId;
            int degreeLevel = 0;
        };
        std::string id;
        std::string name;
        std::string sprite;
        int requiredLevel = 0;
        BigRational salary;
        int expGain = 0;
        int energyCost = 0;
        int hungerCost = 0;
        int requiredVitality = 0;
        int requiredStamina = 0;
        int requiredResilience = 0;
        int requiredIntelligence = 0;
        int requiredCharisma = 0;
        std::vector<EducationRequirement> requiredEducations;
    };

    struct BusinessLevelData {
        BigRational moneyPrice;
        int bpPrice = 0;
        int tapEnergyCost = 0;
        int tapBusinessPointsGain = 0;
    };
    struct BusinessEmployeesData {
        std::string id;
        int level = 0;
        BigRational employeeMoneyCost;
        int employeeBPCost = 0;
    };
    struct BusinessLocationsData {
        std::string id;
        int level = 0;
        BigRational locationMoneyCost;
        int locationBPCost = 0;
    };
    struct BusinessData {
        std::string id;
        std::string name;
        std::string sprite;
        BigRational earningsPerEmployee;
        int levelRequirement = 0;
        std::vector<BusinessLevelData> levels;
        std::vector<BusinessEmployeesData> employeesDatas;
        std::vector<BusinessLocationsData> locationsDatas;
        int requiredVitality = 0;
        int requiredStamina = 0;
        int requiredResilience = 0;
        int requiredIntelligence = 0;
        int requiredCharisma = 0;
    };

    struct DepositLevelData {
        int level = 0;
        BigRational price;
        float interestRate = 0.0f;
    };
    struct StockData {
        std::string id;
        std::string name;
        float basePrice = 0.0f;
        float dayPriceVariance = 0.0f;
        float weekPriceVariance = 0.0f;
        float monthPriceVariance = 0.0f;
        float yearPriceVariance = 0.0f;
    };
    struct TaskData {
        std::string type;
        std::string parameters; // values separated by ";"
        int lifeCrystalsReward = 0;
        std::string category;
    };
    struct PrestigeLevelData {
        int cost = 0;
        float multiplier = 0.0f;
    };

    Quelt::GeneralConfig GeneralConfig;
    Quelt::UIConfig UIConfig;
    std::vector<int> LevelsTotalRequiredExperience;
    std::vector<PrestigeLevelData> PrestigeLevelDatas;
    std::vector<VitalityValueData> VitalityValueDatas;
    std::vector<StaminaValueData> StaminaValueDatas;
    std::vector<ResilienceValueData> ResilienceValueDatas;
    std::vector<TaskData> Tasks;
    std::vector<Food> Foods;
    std::vector<Book> Books;
    std::vector<DepositLevelData> DepositLevelDatas;
    std::vector<StockData> Stocks;
    std::vector<JobData> Jobs;
    std::vector<BusinessData> Businesses;
    std::vector<BusinessLevelData> BusinessesLevelsDatas; // every business level row; not read at run time
    std::vector<Education> Educations;
    std::vector<std::string> EducationDegreeTitles;
    std::vector<Transport> Transports;
    std::vector<BedLevelData> BedLevelDatas;
    std::vector<FridgeLevelData> FridgeLevelDatas;
    std::vector<BookshelfLevelData> BookshelfLevelDatas;
    std::vector<TrainingStationLevelData> TrainingStationLevelDatas;

    // The authored assets beside the tables.
    Quelt::Bed Bed;
    GameConfiguration::CharacterStats CharacterStats;
    Quelt::ApplicationSettings ApplicationSettings;

    // Reads an asset text; a malformed asset throws std::runtime_error saying what is wrong where.
    static SheetsData FromJson(std::string_view assetText);
    // The asset compiled into the game.
    static SheetsData LoadShipped();

    // Conversions of the row tables into run-time objects, in row order.
    std::vector<Quelt::Business> GetBusinesses() const;
    std::vector<Stock> GetStocks() const;
    std::vector<Quelt::DepositLevelData> GetDepositLevelDatas() const;
    // Each requirement points at the first of `educations` with that exact ID, or at none.
    std::vector<Job> GetJobs(const std::vector<Education>& educations) const;
    std::vector<Quelt::PrestigeLevelData> GetPrestigeLevelDatas() const;

    // The run's configuration from every table, with the authored assets set. Its task table
    // is left empty: the task definitions are built from `Tasks` once the configuration exists.
    std::unique_ptr<GameConfiguration> BuildGameConfiguration() const;
};

} // namespace Quelt
