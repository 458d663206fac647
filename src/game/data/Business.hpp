#pragma once

#include "game/data/BusinessEmployeesData.hpp"
#include "game/data/BusinessLevelData.hpp"
#include "game/data/BusinessLocationsData.hpp"
#include "game/money/BigRational.hpp"

#include <string>
#include <vector>

namespace Quelt {

// A business: read-only once made. Its three step tables are read by position, clamped.
class Business {
public:
    struct RequiredStats {
        int vitality = 0;
        int stamina = 0;
        int resilience = 0;
        int intelligence = 0;
        int charisma = 0;
    };

    Business(std::string id, std::string name, std::string icon, BigRational earningsPerEmployee, int levelRequirement,
             std::vector<BusinessLevelData> levels, std::vector<BusinessEmployeesData> employeesDatas,
             std::vector<BusinessLocationsData> locationsDatas, RequiredStats requiredStats);

    const std::string& ID() const { return id; }
    const std::string& Name() const { return name; }
    const std::string& Icon() const { return icon; }
    const BigRational& EarningsPerEmployee() const { return earningsPerEmployee; }
    int LevelRequirement() const { return levelRequirement; }
    const std::vector<BusinessLevelData>& Levels() const { return levels; }
    const std::vector<BusinessEmployeesData>& EmployeesDatas() const { return employeesDatas; }
    const std::vector<BusinessLocationsData>& LocationsDatas() const { return locationsDatas; }
    int RequiredVitality() const { return requiredStats.vitality; }
    int RequiredStamina() const { return requiredStats.stamina; }
    int RequiredResilience() const { return requiredStats.resilience; }
    int RequiredIntelligence() const { return requiredStats.intelligence; }
    int RequiredCharisma() const { return requiredStats.charisma; }

    // The first level's price; 0 when there are no levels.
    BigRational StartCost() const;
    // Row (level - 1), clamped to the table: 0 or below gives the first row, past the end the last.
    // An empty table throws std::out_of_range naming the business.
    const BusinessLevelData& GetLevelData(int level) const;
    const BusinessEmployeesData& GetEmployeesData(int employees) const;
    const BusinessLocationsData& GetLocationsData(int locations) const;

private:
    std::string id;
    std::string name;
    std::string icon;
    BigRational earningsPerEmployee;
    int levelRequirement = 0;
    std::vector<BusinessLevelData> levels;
    std::vector<BusinessEmployeesData> employeesDatas;
    std::vector<BusinessLocationsData> locationsDatas;
    RequiredStats requiredStats;
};

} // namespace Quelt
