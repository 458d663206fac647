/*
 * Holds the game's data tables and answers look-ups into them. The constructor takes over the
 * tables; SetAssets and SetTasks supply the rest, which stays at its defaults until then. Level
 * and value look-ups go through ClampedRow, except total experience, which has its own rule past
 * the end. Look-ups by ID scan a list and return a pointer into this object, so the result lives
 * only as long as the configuration does.
 */
#include "game/config/GameConfiguration.hpp"

#include "game/data/ClampedRow.hpp"

#include <climits>
#include <utility>

namespace Quelt {
namespace {

// Linear scan with an exact, case-sensitive match; when IDs repeat, the first item in list order
// wins. The pointer refers to the vector's own element, so adding to or reordering that vector
// would invalidate it.
template <typename Item> const Item* FindById(const std::vector<Item>& items, std::string_view id) {
    for (const Item& item : items) {
        if (item.ID == id) {
            return &item;
        }
    }
    return nullptr;
}

} // namespace

// Members are initialised in the order the class declares them, not the order of the parameters.
// That is harmless here because each one reads only its own parameter.
GameConfiguration::GameConfiguration(
    Quelt::GeneralConfig generalConfigValue, Quelt::UIConfig uiConfigValue, std::vector<DepositLevelData> deposits,
    std::vector<Stock> stockList, std::vector<Job> jobList, std::vector<Business> businessList,
    std::vector<Education> educationList, std::vector<Food> foodList, std::vector<Book> bookList,
    std::vector<Transport> transportList, std::vector<int> experience, std::vector<VitalityValueData> vitality,
    std::vector<StaminaValueData> stamina, std::vector<ResilienceValueData> resilience, std::vector<BedLevelData> beds,
    std::vector<FridgeLevelData> fridges, std::vector<BookshelfLevelData> bookshelves,
    std::vector<TrainingStationLevelData> trainingStations, std::vector<std::string> degreeTitles,
    std::vector<PrestigeLevelData> prestigeLevels)
    // Moving a vector keeps its elements where they are, so references into the item lists
    // made before (jobs to their educations) stay valid.
    : generalConfig(std::move(generalConfigValue)), uiConfig(std::move(uiConfigValue)),
      depositLevelDatas(std::move(deposits)), stocks(std::move(stockList)), jobs(std::move(jobList)),
      businesses(std::move(businessList)), educations(std::move(educationList)), foods(std::move(foodList)),
      books(std::move(bookList)), transports(std::move(transportList)),
      levelsTotalRequiredExperience(std::move(experience)), bedLevelDatas(std::move(beds)),
      fridgeLevelDatas(std::move(fridges)), bookshelfLevelDatas(std::move(bookshelves)),
      vitalityValueDatas(std::move(vitality)), staminaValueDatas(std::move(stamina)),
      resilienceValueDatas(std::move(resilience)), trainingStationLevelDatas(std::move(trainingStations)),
      educationDegreesTitles(std::move(degreeTitles)), prestigeLevelDatas(std::move(prestigeLevels)) {}

GameConfiguration::~GameConfiguration() = default;

// Level 1 is row 0, so the first position passed is 1.
const BedLevelData& GameConfiguration::GetBedLevelData(int level) const {
    return ClampedRow(bedLevelDatas, level, 1, "bed levels");
}

const FridgeLevelData& GameConfiguration::GetFridgeLevelData(int level) const {
    return ClampedRow(fridgeLevelDatas, level, 1, "fridge levels");
}

const BookshelfLevelData& GameConfiguration::GetBookshelfLevelData(int level) const {
    return ClampedRow(bookshelfLevelDatas, level, 1, "bookshelf levels");
}

const TrainingStationLevelData& GameConfiguration::GetTrainingStationlevelData(int level) const {
    return ClampedRow(trainingStationLevelDatas, level, 1, "training station levels");
}

const DepositLevelData& GameConfiguration::GetDepositLevelData(int level) const {
    return ClampedRow(depositLevelDatas, level, 1, "deposit levels");
}

// Prestige counts from 0, so level 0 reads row 0 and the level is the row index itself.
const PrestigeLevelData& GameConfiguration::GetPrestigeLevelData(int level) const {
    return ClampedRow(prestigeLevelDatas, level, 0, "prestige levels");
}

const VitalityValueData& GameConfiguration::GetVitalityValueData(int value) const {
    return ClampedRow(vitalityValueDatas, value, 0, "vitality values");
}

const StaminaValueData& GameConfiguration::GetStaminaValueData(int value) const {
    return ClampedRow(staminaValueDatas, value, 0, "stamina values");
}

const ResilienceValueData& GameConfiguration::GetResilienceValueData(int value) const {
    return ClampedRow(resilienceValueDatas, value, 0, "resilience values");
}

// Same clamping for a plain list of numbers: with {5, 8, 12}, value 1 gives 8, while 7 gives 12
// and -2 gives 5.
int GameConfiguration::GetStatValueSafe(const std::vector<int>& values, int value) {
    return ClampedRow(values, value, 0, "stat values");
}

// Level 1 is row 0. Below the table this clamps like ClampedRow, but past the end it returns
// INT_MAX instead of the last row, so levels beyond the table cost more than any authored total.
// The subtraction is done in 64 bits because INT_MIN - 1 would overflow an int.
int GameConfiguration::GetLevelTotalRequiredExperience(int level) const {
    const std::int64_t index = static_cast<std::int64_t>(level) - 1;
    if (levelsTotalRequiredExperience.empty()) {
        throw std::out_of_range("The table levels total required experience has no rows");
    }
    if (index < 0) {
        return levelsTotalRequiredExperience.front();
    }
    if (index < static_cast<std::int64_t>(levelsTotalRequiredExperience.size())) {
        return levelsTotalRequiredExperience[static_cast<std::size_t>(index)];
    }
    return INT_MAX;
}

// Difference of two neighbouring totals. With totals {0, 100, 250}, level 2 needs 250 - 100 = 150.
// Level 3 is the last row, so it needs INT_MAX - 250 = 2147483397, and level 4 gives INT_MAX -
// INT_MAX = 0. A level of 0 or below returns before the table is read, so it does not throw even
// when the table is empty.
int GameConfiguration::GetLevelUpRequiredExperience(int currentLevel) const {
    if (currentLevel <= 0) {
        return 0;
    }
    // Adding 1 to INT_MAX would overflow, so that level takes the past-the-end total directly.
    const int next = currentLevel == INT_MAX ? INT_MAX : GetLevelTotalRequiredExperience(currentLevel + 1);
    const std::int64_t difference = static_cast<std::int64_t>(next) - GetLevelTotalRequiredExperience(currentLevel);
    // Authored totals rise, so this fits; a falling table would otherwise wrap.
    return static_cast<int>(std::clamp<std::int64_t>(difference, INT_MIN, INT_MAX));
}

// The degree count is the index itself, so entry 0 is the title for no degrees. With three titles,
// 3 gives "Level 3"; a blank entry falls back the same way. The negative test must come before the
// cast, which would turn -1 into a huge index.
std::string GameConfiguration::GetEducationDegreeTitle(int degreeLevel) const {
    if (degreeLevel >= 0 && static_cast<std::size_t>(degreeLevel) < educationDegreesTitles.size() &&
        !educationDegreesTitles[static_cast<std::size_t>(degreeLevel)].empty()) {
        return educationDegreesTitles[static_cast<std::size_t>(degreeLevel)];
    }
    return "Level " + std::to_string(degreeLevel);
}

// Assigns into the existing members, so pointers from AllCharacterStats or FindCharacterStat stay
// valid but see the new contents.
void GameConfiguration::SetAssets(Quelt::Bed bedValue, CharacterStats stats,
                                  Quelt::ApplicationSettings applicationSettingsValue) {
    bed = std::move(bedValue);
    characterStats = std::move(stats);
    applicationSettings = applicationSettingsValue;
}

// The array is a fresh copy, but its pointers refer to this object's stats and outlive the array.
std::array<const CharacterStat*, 5> GameConfiguration::AllCharacterStats() const {
    return {&characterStats.vitality, &characterStats.stamina, &characterStats.resilience, &characterStats.intelligence,
            &characterStats.charisma};
}

const Job* GameConfiguration::FindJob(std::string_view id) const {
    return FindById(jobs, id);
}
const Education* GameConfiguration::FindEducation(std::string_view id) const {
    return FindById(educations, id);
}
const Food* GameConfiguration::FindFood(std::string_view id) const {
    return FindById(foods, id);
}
const Book* GameConfiguration::FindBook(std::string_view id) const {
    return FindById(books, id);
}
const Transport* GameConfiguration::FindTransport(std::string_view id) const {
    return FindById(transports, id);
}
const Stock* GameConfiguration::FindStock(std::string_view id) const {
    return FindById(stocks, id);
}

// Has its own loop because Business exposes its ID through a method, while FindById reads a field.
const Business* GameConfiguration::FindBusiness(std::string_view id) const {
    for (const Business& business : businesses) {
        if (business.ID() == id) {
            return &business;
        }
    }
    return nullptr;
}

const CharacterStat* GameConfiguration::FindCharacterStat(std::string_view id) const {
    for (const CharacterStat* stat : AllCharacterStats()) {
        if (stat->ID == id) {
            return stat;
        }
    }
    return nullptr;
}

} // namespace Quelt
