// Reading the asset document into the tables.
#include "game/data/SheetsData.hpp"

#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Quelt {
namespace {

using Json = nlohmann::json;

// Reads one field, naming where it sits when it is missing or of the wrong kind.
template <typename T> T Read(const Json& object, const char* key, const std::string& where) {
    // find gives end() for a missing key and also when `object` is not a JSON object, so a
    // GeneralConfig stored as a plain number is reported as having no "DefaultActionDuration".
    const auto found = object.find(key);
    if (found == object.end()) {
        throw std::runtime_error("Game data asset: " + where + " has no \"" + key + "\"");
    }
    // The path is put in front of the library's message so that the failing row can be found. With
    // T = Json the value is copied out whatever its kind, which is why callers that need a list
    // test is_array themselves.
    try {
        return found->get<T>();
    } catch (const Json::exception& error) {
        throw std::runtime_error("Game data asset: " + where + "." + key + ": " + error.what());
    }
}

float ReadFloat(const Json& object, const char* key, const std::string& where) {
    // Read as a double first so that the range can be checked before narrowing: 1e39 is above
    // FLT_MAX (about 3.4e38) and is refused, while 0.1 passes and becomes the nearest float.
    const double value = Read<double>(object, key, where);
    // A double beyond the float range has no float value to convert to.
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
        throw std::runtime_error("Game data asset: " + where + "." + key + " is out of the float range");
    }
    return static_cast<float>(value);
}

// Money is stored as its mirror pair [unscaled digits, scale] and taken exactly as stored.
BigRational ReadMoney(const Json& object, const char* key, const std::string& where) {
    const Json pair = Read<Json>(object, key, where);
    // The tests stop at the first failure, so pair[0] and pair[1] are known to exist when they are
    // reached. ["1250", 2] passes; [1250, 2] fails because the digits must be a string, and
    // ["1250", 2.0] fails because the scale must be an integer.
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_number_integer()) {
        throw std::runtime_error("Game data asset: " + where + "." + key + " is not a [digits, scale] pair");
    }
    BigRational money;
    money.unscaledValueStr = pair[0].get<std::string>();
    money.scaleSerialized = pair[1].get<int>();
    try {
        // Runs once both stored fields are set. A standard exception from it is turned into an
        // asset error that carries the path of the field.
        money.AfterAssetRead();
    } catch (const std::exception& error) {
        throw std::runtime_error("Game data asset: " + where + "." + key + ": " + error.what());
    }
    return money;
}

// Reads every element of a list with `readOne(element, where)`.
template <typename Row, typename ReadOne>
std::vector<Row> ReadList(const Json& object, const char* key, const std::string& where, ReadOne readOne) {
    const Json list = Read<Json>(object, key, where);
    if (!list.is_array()) {
        throw std::runtime_error("Game data asset: " + where + "." + key + " is not a list");
    }
    std::vector<Row> rows;
    rows.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The path grows with each level: element 3 of Jobs is read with "asset.Jobs[3]", and its
        // first education requirement with "asset.Jobs[3].requiredEducations[0]". The first
        // element that fails throws, so a shortened list is never returned; an empty list gives an
        // empty vector.
        rows.push_back(readOne(list[i], where + "." + key + "[" + std::to_string(i) + "]"));
    }
    return rows;
}

// The five strings go in by position, so swapping two reads would compile and show up only as
// wrong text. A braced list is evaluated left to right, so with several fields missing the first
// in this order is reported.
CharacterStat ReadStat(const Json& json, const std::string& where) {
    return {Read<std::string>(json, "ID", where), Read<std::string>(json, "Icon", where),
            Read<std::string>(json, "Name", where), Read<std::string>(json, "Abbreviation", where),
            Read<std::string>(json, "TextSpriteSheetGlyphName", where)};
}

// Fills the members that are single objects rather than tables. Each section must be present, and
// so must each field in it except the four amount-mode fields of UIConfig.
void ReadSettings(SheetsData& data, const Json& root) {
    const Json general = Read<Json>(root, "GeneralConfig", "asset");
    data.GeneralConfig = {ReadFloat(general, "DefaultActionDuration", "GeneralConfig"),
                          Read<int>(general, "StudyPointsPerTap", "GeneralConfig"),
                          ReadFloat(general, "MarketTimeScale", "GeneralConfig"),
                          ReadFloat(general, "NetworthCurrentMoneyMultiplier", "GeneralConfig"),
                          Read<int>(general, "DeathPenaltySafeLevels", "GeneralConfig"),
                          ReadFloat(general, "ReviveHealthPercentage", "GeneralConfig"),
                          ReadFloat(general, "ReviveEnergyPercentage", "GeneralConfig"),
                          ReadFloat(general, "ReviveHungerPercentage", "GeneralConfig"),
                          ReadFloat(general, "DepositPayoutIntervalSeconds", "GeneralConfig")};

    // Amount modes the asset leaves out keep their defaults (one mode of 10, maximum on).
    const Json ui = Read<Json>(root, "UIConfig", "asset");
    // Only a missing key keeps the default: a key that is present with the wrong kind of value,
    // null included, still throws in Read.
    if (ui.contains("EatAmountModes")) {
        data.UIConfig.EatAmountModes = Read<std::vector<int>>(ui, "EatAmountModes", "UIConfig");
    }
    if (ui.contains("EatAmountModeMax")) {
        data.UIConfig.EatAmountModeMax = Read<bool>(ui, "EatAmountModeMax", "UIConfig");
    }
    if (ui.contains("BuyAmountModes")) {
        data.UIConfig.BuyAmountModes = Read<std::vector<int>>(ui, "BuyAmountModes", "UIConfig");
    }
    if (ui.contains("BuyAmountModeMax")) {
        data.UIConfig.BuyAmountModeMax = Read<bool>(ui, "BuyAmountModeMax", "UIConfig");
    }

    const Json application = Read<Json>(root, "ApplicationSettings", "asset");
    data.ApplicationSettings.SetTargetFramerate(Read<int>(application, "TargetFramerate", "ApplicationSettings"));

    const Json bed = Read<Json>(root, "Bed", "asset");
    data.Bed = {Read<std::string>(bed, "Name", "Bed"), Read<std::string>(bed, "Icon", "Bed")};

    const auto stats = ReadList<CharacterStat>(root, "CharacterStats", "asset", ReadStat);
    // Checked before the indexing below, since operator[] on a vector does not check its range.
    // The stats are told apart by position alone, so their order in the asset decides which place
    // each one takes in CharacterStats.
    if (stats.size() != 5) {
        throw std::runtime_error("Game data asset: CharacterStats must hold the five stats, not " +
                                 std::to_string(stats.size()));
    }
    data.CharacterStats = {stats[0], stats[1], stats[2], stats[3], stats[4]};
}

// Reads the tables whose elements already have their run-time type, so they reach
// GameConfiguration without a Get conversion. Keys are case-sensitive: these tables use "ID" and
// "Name" where the row tables use "id" and "name".
void ReadItems(SheetsData& data, const Json& root) {
    data.Foods = ReadList<Food>(root, "Foods", "asset", [](const Json& j, const std::string& w) {
        return Food{Read<std::string>(j, "ID", w),     Read<std::string>(j, "Name", w),
                    Read<std::string>(j, "Sprite", w), Read<int>(j, "RestoredHunger", w),
                    Read<int>(j, "RestoredHealth", w), ReadMoney(j, "Price", w)};
    });
    data.Books = ReadList<Book>(root, "Books", "asset", [](const Json& j, const std::string& w) {
        return Book{Read<std::string>(j, "ID", w),           Read<std::string>(j, "Name", w),
                    Read<std::string>(j, "Icon", w),         ReadMoney(j, "Price", w),
                    Read<int>(j, "RequiredReadings", w),     Read<int>(j, "RewardedVitality", w),
                    Read<int>(j, "RewardedStamina", w),      Read<int>(j, "RewardedResilience", w),
                    Read<int>(j, "RewardedIntelligence", w), Read<int>(j, "RewardedCharisma", w),
                    Read<int>(j, "ReadEnergyCost", w),       Read<int>(j, "ReadHungerCost", w)};
    });
    data.Transports = ReadList<Transport>(root, "Transports", "asset", [](const Json& j, const std::string& w) {
        return Transport{Read<std::string>(j, "ID", w), Read<std::string>(j, "Name", w),
                         Read<std::string>(j, "Icon", w), ReadMoney(j, "Price", w),
                         Read<int>(j, "ActionTimeDecreasePercentage", w)};
    });
    data.Educations = ReadList<Education>(root, "Educations", "asset", [](const Json& j, const std::string& w) {
        // The degrees are a list inside the education, so the row's path is passed on and a bad
        // entry is reported under a path such as asset.Educations[0].Degrees[2]. A degree's
        // MoneyCost is a plain int, unlike the [digits, scale] prices of the foods, books and
        // transports.
        auto degrees = ReadList<EducationDegreeData>(j, "Degrees", w, [](const Json& d, const std::string& dw) {
            return EducationDegreeData{Read<int>(d, "StudyPoints", dw), Read<int>(d, "MoneyCost", dw),
                                       Read<int>(d, "EnergyCost", dw), Read<int>(d, "HungerCost", dw)};
        });
        return Education{Read<std::string>(j, "ID", w),
                         Read<std::string>(j, "Name", w),
                         Read<std::string>(j, "Icon", w),
                         Read<int>(j, "RequiredLevel", w),
                         std::move(degrees),
                         Read<int>(j, "RequiredVitality", w),
                         Read<int>(j, "RequiredStamina", w),
                         Read<int>(j, "RequiredResilience", w),
                         Read<int>(j, "RequiredIntelligence", w),
                         Read<int>(j, "RequiredCharisma", w)};
    });
}

// Shared by two tables, the levels list inside each business and the flat BusinessesLevelsDatas
// list, so a change to the expected fields affects both.
SheetsData::BusinessLevelData ReadBusinessLevel(const Json& j, const std::string& w) {
    return {ReadMoney(j, "moneyPrice", w), Read<int>(j, "bpPrice", w), Read<int>(j, "tapEnergyCost", w),
            Read<int>(j, "tapBusinessPointsGain", w)};
}

// Reads the tables that mirror spreadsheet rows, whose column keys start in lower case. Values are
// stored as they come; turning them into run-time objects is left to the Get methods.
void ReadRowTables(SheetsData& data, const Json& root) {
    data.Jobs = ReadList<SheetsData::JobData>(root, "Jobs", "asset", [](const Json& j, const std::string& w) {
        // JobData is an aggregate, so these values must follow the member order in SheetsData.hpp.
        // Eight ints come after the salary, and two of them swapped would still compile. The
        // closing {} leaves requiredEducations empty until the nested list is read below.
        SheetsData::JobData job{Read<std::string>(j, "id", w),
                                Read<std::string>(j, "name", w),
                                Read<std::string>(j, "sprite", w),
                                Read<int>(j, "requiredLevel", w),
                                ReadMoney(j, "salary", w),
                                Read<int>(j, "expGain", w),
                                Read<int>(j, "energyCost", w),
                                Read<int>(j, "hungerCost", w),
                                Read<int>(j, "requiredVitality", w),
                                Read<int>(j, "requiredStamina", w),
                                Read<int>(j, "requiredResilience", w),
                                Read<int>(j, "requiredIntelligence", w),
                                Read<int>(j, "requiredCharisma", w),
                                {}};
        // The educationId is kept as text and not looked up here. GetJobs matches it against the
        // educations later, so an unknown ID does not stop the loading.
        job.requiredEducations = ReadList<SheetsData::JobData::EducationRequirement>(
            j, "requiredEducations", w, [](const Json& r, const std::string& rw) {
                return SheetsData::JobData::EducationRequirement{Read<std::string>(r, "educationId", rw),
                                                                 Read<int>(r, "degreeLevel", rw)};
            });
        return job;
    });
    data.Businesses =
        ReadList<SheetsData::BusinessData>(root, "Businesses", "asset", [](const Json& j, const std::string& w) {
            // Filled by member name, so the order of these reads need not match the struct; it
            // only decides which bad field is reported first.
            SheetsData::BusinessData business;
            business.id = Read<std::string>(j, "id", w);
            business.name = Read<std::string>(j, "name", w);
            business.sprite = Read<std::string>(j, "sprite", w);
            business.earningsPerEmployee = ReadMoney(j, "earningsPerEmployee", w);
            business.levelRequirement = Read<int>(j, "levelRequirement", w);
            business.levels = ReadList<SheetsData::BusinessLevelData>(j, "levels", w, ReadBusinessLevel);
            // The id and level of a step row are required here although GetBusinesses does not use
            // them, so a row without them makes the whole asset fail.
            business.employeesDatas = ReadList<SheetsData::BusinessEmployeesData>(
                j, "employeesDatas", w, [](const Json& e, const std::string& ew) {
                    return SheetsData::BusinessEmployeesData{Read<std::string>(e, "id", ew), Read<int>(e, "level", ew),
                                                             ReadMoney(e, "employeeMoneyCost", ew),
                                                             Read<int>(e, "employeeBPCost", ew)};
                });
            business.locationsDatas = ReadList<SheetsData::BusinessLocationsData>(
                j, "locationsDatas", w, [](const Json& l, const std::string& lw) {
                    return SheetsData::BusinessLocationsData{Read<std::string>(l, "id", lw), Read<int>(l, "level", lw),
                                                             ReadMoney(l, "locationMoneyCost", lw),
                                                             Read<int>(l, "locationBPCost", lw)};
                });
            business.requiredVitality = Read<int>(j, "requiredVitality", w);
            business.requiredStamina = Read<int>(j, "requiredStamina", w);
            business.requiredResilience = Read<int>(j, "requiredResilience", w);
            business.requiredIntelligence = Read<int>(j, "requiredIntelligence", w);
            business.requiredCharisma = Read<int>(j, "requiredCharisma", w);
            return business;
        });
    // No conversion uses this table, yet it must be present and well formed for the asset to load.
    data.BusinessesLevelsDatas =
        ReadList<SheetsData::BusinessLevelData>(root, "BusinessesLevelsDatas", "asset", ReadBusinessLevel);
    // The level is required too, but GetDepositLevelDatas goes by row order: rows with the levels
    // 2 and 1 stay in that order, and the price of the row marked 2 comes first.
    data.DepositLevelDatas = ReadList<SheetsData::DepositLevelData>(
        root, "DepositLevelDatas", "asset", [](const Json& j, const std::string& w) {
            return SheetsData::DepositLevelData{Read<int>(j, "level", w), ReadMoney(j, "price", w),
                                                ReadFloat(j, "interestRate", w)};
        });
    // The variances are kept as stored. Stock::BuildLayers later splits the day variance over two
    // layers, so a value of 10 becomes 8 and 2.
    data.Stocks = ReadList<SheetsData::StockData>(root, "Stocks", "asset", [](const Json& j, const std::string& w) {
        return SheetsData::StockData{Read<std::string>(j, "id", w),        Read<std::string>(j, "name", w),
                                     ReadFloat(j, "basePrice", w),         ReadFloat(j, "dayPriceVariance", w),
                                     ReadFloat(j, "weekPriceVariance", w), ReadFloat(j, "monthPriceVariance", w),
                                     ReadFloat(j, "yearPriceVariance", w)};
    });
    // The parameters string is stored unsplit, and neither the type nor the category is compared
    // with a list of known values.
    data.Tasks = ReadList<SheetsData::TaskData>(root, "Tasks", "asset", [](const Json& j, const std::string& w) {
        return SheetsData::TaskData{Read<std::string>(j, "type", w), Read<std::string>(j, "parameters", w),
                                    Read<int>(j, "lifeCrystalsReward", w), Read<std::string>(j, "category", w)};
    });
    data.PrestigeLevelDatas = ReadList<SheetsData::PrestigeLevelData>(
        root, "PrestigeLevelDatas", "asset", [](const Json& j, const std::string& w) {
            return SheetsData::PrestigeLevelData{Read<int>(j, "cost", w), ReadFloat(j, "multiplier", w)};
        });
}

// Reads two plain lists and the tables with one row per level or stat value. No level column is
// read here, so a row's position is its only marker, and a row removed from the middle shifts
// those after it.
void ReadLevelTables(SheetsData& data, const Json& root) {
    // The library converts this list as a whole instead of ReadList going through it, so a bad
    // element is reported under the table's path without an index added to it.
    data.LevelsTotalRequiredExperience = Read<std::vector<int>>(root, "LevelsTotalRequiredExperience", "asset");
    data.EducationDegreeTitles = Read<std::vector<std::string>>(root, "EducationDegreeTitles", "asset");
    // This table and the next two differ in their first key (MaxHealth, MaxEnergy, MaxHunger), so
    // a row put into the wrong one of them fails with a missing key instead of loading as another
    // stat.
    data.VitalityValueDatas =
        ReadList<VitalityValueData>(root, "VitalityValueDatas", "asset", [](const Json& j, const std::string& w) {
            return VitalityValueData{Read<int>(j, "MaxHealth", w), Read<int>(j, "RequiredTrainings", w)};
        });
    data.StaminaValueDatas =
        ReadList<StaminaValueData>(root, "StaminaValueDatas", "asset", [](const Json& j, const std::string& w) {
            return StaminaValueData{Read<int>(j, "MaxEnergy", w), Read<int>(j, "RequiredTrainings", w)};
        });
    data.ResilienceValueDatas =
        ReadList<ResilienceValueData>(root, "ResilienceValueDatas", "asset", [](const Json& j, const std::string& w) {
            return ResilienceValueData{Read<int>(j, "MaxHunger", w), Read<int>(j, "RequiredTrainings", w)};
        });
    data.BedLevelDatas = ReadList<
        BedLevelData>(root, "BedLevelDatas", "asset", [](const Json& j, const std::string& w) {
        return BedLevelData{ReadMoney(j, "Price", w), Read<int>(j, "RestoredEnergy", w), Read<int>(j, "HungerCost", w)};
    });
    data.FridgeLevelDatas =
        ReadList<FridgeLevelData>(root, "FridgeLevelDatas", "asset", [](const Json& j, const std::string& w) {
            return FridgeLevelData{ReadMoney(j, "Price", w), Read<int>(j, "FreeSpace", w)};
        });
    // The rows have the same two keys as the fridge rows, so only the table's name tells the two
    // apart.
    data.BookshelfLevelDatas =
        ReadList<BookshelfLevelData>(root, "BookshelfLevelDatas", "asset", [](const Json& j, const std::string& w) {
            return BookshelfLevelData{ReadMoney(j, "Price", w), Read<int>(j, "FreeSpace", w)};
        });
    data.TrainingStationLevelDatas = ReadList<TrainingStationLevelData>(
        root, "TrainingStationLevelDatas", "asset", [](const Json& j, const std::string& w) {
            return TrainingStationLevelData{ReadMoney(j, "Price", w), Read<int>(j, "TrainingsPerClick", w),
                                            Read<int>(j, "EnergyCost", w), Read<int>(j, "HungerCost", w)};
        });
}

} // namespace

SheetsData SheetsData::FromJson(std::string_view assetText) {
    Json root;
    try {
        // Empty text counts as a parse error, and so do comments and trailing commas, which the
        // library refuses by default.
        root = Json::parse(assetText);
    } catch (const Json::parse_error& error) {
        throw std::runtime_error(std::string("Game data asset is not valid JSON: ") + error.what());
    }
    // Without this test a document such as [] would still fail, but with the less helpful message
    // that the asset has no "GeneralConfig".
    if (!root.is_object()) {
        throw std::runtime_error("Game data asset is not a JSON object");
    }
    // The four readers fill different members, so their order only decides which error comes up
    // first. When one throws, `data` is dropped with it, and a caller never gets a half-filled
    // SheetsData. Top-level keys that no reader asks for are ignored.
    SheetsData data;
    ReadSettings(data, root);
    ReadItems(data, root);
    ReadRowTables(data, root);
    ReadLevelTables(data, root);
    return data;
}

} // namespace Quelt
