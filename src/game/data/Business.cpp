/*
 * Stores one business and reads its level, employee and location tables through ClampedRow, with
 * position 1 as the first row.
 */
#include "game/data/Business.hpp"

#include "game/data/ClampedRow.hpp"

namespace Quelt {

Business::Business(std::string idValue, std::string nameValue, std::string iconValue, BigRational earnings,
                   int levelRequirementValue, std::vector<BusinessLevelData> levelRows,
                   std::vector<BusinessEmployeesData> employeeRows, std::vector<BusinessLocationsData> locationRows,
                   RequiredStats required)
    : id(std::move(idValue)), name(std::move(nameValue)), icon(std::move(iconValue)),
      earningsPerEmployee(std::move(earnings)), levelRequirement(levelRequirementValue), levels(std::move(levelRows)),
      employeesDatas(std::move(employeeRows)), locationsDatas(std::move(locationRows)), requiredStats(required) {}

// Tests for an empty table because front() on one is undefined; unlike the look-ups below, it does
// not throw.
BigRational Business::StartCost() const {
    return levels.empty() ? BigRational(0) : levels.front().MoneyPrice();
}

// With three levels, 0 and 1 give row 0, and 3 and 9 both give row 2. The reference points into
// this business and is valid only while it lives.
const BusinessLevelData& Business::GetLevelData(int level) const {
    return ClampedRow(levels, level, 1, "levels of business " + id);
}

const BusinessEmployeesData& Business::GetEmployeesData(int employees) const {
    return ClampedRow(employeesDatas, employees, 1, "employees of business " + id);
}

const BusinessLocationsData& Business::GetLocationsData(int locations) const {
    return ClampedRow(locationsDatas, locations, 1, "locations of business " + id);
}

} // namespace Quelt
