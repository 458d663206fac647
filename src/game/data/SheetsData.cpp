// Converting the row tables into run-time objects and building the configuration.
#include "game/data/SheetsData.hpp"

#include "game/data/ShippedDataAsset.hpp"

#include <stdexcept>

namespace Quelt {

// Loads the asset text compiled into the game and turns its row tables into the objects the
// configuration holds. LoadShipped parses the text through FromJson into a SheetsData, and the
// const Get methods convert its rows into new vectors without changing the tables.
// BuildGameConfiguration calls them, passes along the tables that already hold run-time types, and
// sets the authored assets last. The jobs hold pointers into a list of educations, so that list
// and the jobs must travel together.
SheetsData SheetsData::LoadShipped() {
    return FromJson(ShippedDataAsset::Text());
}

std::vector<Business> SheetsData::GetBusinesses() const {
    std::vector<Quelt::Business> result;
    result.reserve(Businesses.size());
    for (const BusinessData& row : Businesses) {
        // Inside the class, the plain name BusinessLevelData means the row struct nested in
        // SheetsData, so the Quelt:: prefix is what selects the run-time type.
        std::vector<Quelt::BusinessLevelData> levels;
        for (const BusinessLevelData& level : row.levels) {
            levels.emplace_back(level.moneyPrice, level.bpPrice, level.tapEnergyCost, level.tapBusinessPointsGain);
        }
        // The id and level columns of the step rows are not used: the position is the count.
        std::vector<Quelt::BusinessEmployeesData> employees;
        for (const BusinessEmployeesData& employee : row.employeesDatas) {
            employees.emplace_back(employee.employeeMoneyCost, employee.employeeBPCost);
        }
        std::vector<Quelt::BusinessLocationsData> locations;
        for (const BusinessLocationsData& location : row.locationsDatas) {
            locations.emplace_back(location.locationMoneyCost, location.locationBPCost);
        }
        // The three lists are built afresh for each row, so they can be moved out. RequiredStats
        // takes five ints by position, so a swapped pair would still compile.
        result.emplace_back(row.id, row.name, row.sprite, row.earningsPerEmployee, row.levelRequirement,
                            std::move(levels), std::move(employees), std::move(locations),
                            Quelt::Business::RequiredStats{row.requiredVitality, row.requiredStamina,
                                                           row.requiredResilience, row.requiredIntelligence,
                                                           row.requiredCharisma});
    }
    return result;
}

std::vector<Stock> SheetsData::GetStocks() const {
    std::vector<Stock> result;
    result.reserve(Stocks.size());
    for (const StockData& row : Stocks) {
        // The noise seeds come from the id, so an edited id can put the stock on another price
        // curve, while an edited name cannot. The id "A" gives 65 * (0 - 65) = -4225, and its five
        // layers get the seeds -4224 to -4220.
        result.emplace_back(row.id, row.name, row.basePrice,
                            Stock::BuildLayers(row.id, row.dayPriceVariance, row.weekPriceVariance,
                                               row.monthPriceVariance, row.yearPriceVariance));
    }
    return result;
}

std::vector<Quelt::DepositLevelData> SheetsData::GetDepositLevelDatas() const {
    // The level column is ignored: the row order is the level order.
    std::vector<Quelt::DepositLevelData> result;
    result.reserve(DepositLevelDatas.size());
    for (const DepositLevelData& row : DepositLevelDatas) {
        result.push_back({row.price, row.interestRate});
    }
    return result;
}

std::vector<Job> SheetsData::GetJobs(const std::vector<Education>& educations) const {
    std::vector<Job> result;
    result.reserve(Jobs.size());
    for (const JobData& row : Jobs) {
        Job job{row.id,
                row.name,
                row.sprite,
                row.requiredLevel,
                row.salary,
                row.expGain,
                row.energyCost,
                row.hungerCost,
                row.requiredVitality,
                row.requiredStamina,
                row.requiredResilience,
                row.requiredIntelligence,
                row.requiredCharisma,
                {}};
        for (const JobData::EducationRequirement& requirement : row.requiredEducations) {
            // Stays null when no education has the requirement's ID; the requirement is still
            // added, so the job keeps its degree level with no education to point at.
            const Education* match = nullptr;
            for (const Education& education : educations) {
                if (education.ID == requirement.educationId) {
                    match = &education;
                    break;
                }
            }
            job.EducationsRequirements.push_back({match, requirement.degreeLevel});
        }
        result.push_back(std::move(job));
    }
    return result;
}

std::vector<Quelt::PrestigeLevelData> SheetsData::GetPrestigeLevelDatas() const {
    std::vector<Quelt::PrestigeLevelData> result;
    result.reserve(PrestigeLevelDatas.size());
    for (const PrestigeLevelData& row : PrestigeLevelDatas) {
        result.push_back({row.cost, row.multiplier});
    }
    return result;
}

std::unique_ptr<GameConfiguration> SheetsData::BuildGameConfiguration() const {
    std::vector<Education> educations = Educations;
    // The jobs point into this very list; it is moved (not copied) into the configuration,
    // which keeps every element where it is.
    std::vector<Job> jobs = GetJobs(educations);
    // Taken before the move, since afterwards the local list no longer tells where the elements
    // are.
    const Education* const educationsStart = educations.data();
    auto configuration = std::make_unique<GameConfiguration>(
        GeneralConfig, UIConfig, GetDepositLevelDatas(), GetStocks(), std::move(jobs), GetBusinesses(),
        std::move(educations), Foods, Books, Transports, LevelsTotalRequiredExperience, VitalityValueDatas,
        StaminaValueDatas, ResilienceValueDatas, BedLevelDatas, FridgeLevelDatas, BookshelfLevelDatas,
        TrainingStationLevelDatas, EducationDegreeTitles, GetPrestigeLevelDatas());
    // Moving a vector hands over its buffer, so the address stays the same. A copy on the way
    // would make a new buffer and leave the jobs pointing into the local list, which ends with
    // this method.
    if (configuration->Educations().data() != educationsStart) {
        throw std::logic_error("The configuration's educations moved away from the jobs that refer to them");
    }
    configuration->SetAssets(Bed, CharacterStats, ApplicationSettings);
    return configuration;
}

} // namespace Quelt
