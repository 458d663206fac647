/*
 * Turns the parsed sheets and settings into one ordered JSON object. Build reads both sources,
 * gathers the known ids, runs the cross-table checks and only then assembles the asset from the
 * group builders Items, Jobs, Businesses, RowTables and LevelTables. Findings go into the shared
 * diagnostics and do not stop the run, so an asset is returned even when checks have failed. The
 * JSON type keeps insertion order, so the order of statements here is the order of keys in the
 * output, and the key spellings, which differ in case between groups, are part of the format.
 */
#include "AssetBuilder.hpp"

#include "SettingsReader.hpp"
#include "SheetTables.hpp"
#include "TableChecks.hpp"
#include "TaskRowChecker.hpp"

namespace SheetImporter {
namespace {

using Json = nlohmann::ordered_json;

// Writes an amount as a pair of digit text and decimal scale, so no value passes through floating
// point. An amount of 12.50 held as digits "1250" with scale 2 becomes ["1250", 2].
Json Money(const SheetTable& table, const SheetTable::Row& row, std::string_view column) {
    const MoneyText money = table.Money(row, column);
    return Json::array({money.unscaledDigits, money.scale});
}

// Collects the five stat requirements under either of two spellings. Educations use the
// capitalised keys, while jobs and businesses pass true to get the lower-case start. Callers merge
// the result with update, which would overwrite a key of the same name already in their row.
Json RequiredStats(const SheetTable& t, const SheetTable::Row& r, bool camelRowNames) {
    Json stats = Json::object();
    const char* names[][2] = {{"required_vitality", "RequiredVitality"},
                              {"required_stamina", "RequiredStamina"},
                              {"required_resilience", "RequiredResilience"},
                              {"required_intelligence", "RequiredIntelligence"},
                              {"required_charisma", "RequiredCharisma"}};
    for (const auto& name : names) {
        std::string key = name[1];
        if (camelRowNames) {
            // Replacing one character is enough because every name in the table starts with a
            // capital R: "RequiredStamina" becomes "requiredStamina".
            key[0] = 'r';
        }
        stats[key] = t.Int(r, name[0]);
    }
    return stats;
}

// Builds the four item lists. Each row is given as a list of pairs starting with a string, the
// shape that nlohmann json reads as an object; an entry of any other shape would turn the whole
// row into an array. Every list is created before its loop, so a table without rows still gives an
// empty array and not a missing key.
Json Items(const SheetTables& tables) {
    Json asset = Json::object();
    const SheetTable& foods = tables["foods"];
    asset["Foods"] = Json::array();
    for (const auto& r : foods.Rows()) {
        asset["Foods"].push_back({{"ID", foods.Text(r, "id")},
                                  {"Name", foods.Text(r, "name")},
                                  {"Sprite", foods.Text(r, "icon")},
                                  {"RestoredHunger", foods.Int(r, "restored_hunger")},
                                  {"RestoredHealth", foods.Int(r, "restored_health")},
                                  {"Price", Money(foods, r, "price")}});
    }
    const SheetTable& books = tables["books"];
    asset["Books"] = Json::array();
    for (const auto& r : books.Rows()) {
        asset["Books"].push_back({{"ID", books.Text(r, "id")},
                                  {"Name", books.Text(r, "name")},
                                  {"Icon", books.Text(r, "icon")},
                                  {"Price", Money(books, r, "price")},
                                  {"RequiredReadings", books.Int(r, "required_readings")},
                                  {"RewardedVitality", books.Int(r, "rewarded_vitality")},
                                  {"RewardedStamina", books.Int(r, "rewarded_stamina")},
                                  {"RewardedResilience", books.Int(r, "rewarded_resilience")},
                                  {"RewardedIntelligence", books.Int(r, "rewarded_intelligence")},
                                  {"RewardedCharisma", books.Int(r, "rewarded_charisma")},
                                  {"ReadEnergyCost", books.Int(r, "read_energy_cost")},
                                  {"ReadHungerCost", books.Int(r, "read_hunger_cost")}});
    }
    const SheetTable& transports = tables["transports"];
    asset["Transports"] = Json::array();
    for (const auto& r : transports.Rows()) {
        asset["Transports"].push_back(
            {{"ID", transports.Text(r, "id")},
             {"Name", transports.Text(r, "name")},
             {"Icon", transports.Text(r, "icon")},
             {"Price", Money(transports, r, "price")},
             {"ActionTimeDecreasePercentage", transports.Int(r, "action_time_decrease_percentage")}});
    }
    const SheetTable& educations = tables["educations"];
    const SheetTable& degrees = tables["education_degrees"];
    asset["Educations"] = Json::array();
    for (const auto& r : educations.Rows()) {
        Json education = {{"ID", educations.Text(r, "id")},
                          {"Name", educations.Text(r, "name")},
                          {"Icon", educations.Text(r, "icon")},
                          {"RequiredLevel", educations.Int(r, "required_level")},
                          {"Degrees", Json::array()}};
        // Degrees live in their own table and are joined by the education's id. Their own id
        // column is not copied, so once nested a degree is known only by its position in the list.
        for (const SheetTable::Row* d : SheetTables::ChildrenOf(degrees, "education_id", educations.Text(r, "id"))) {
            education["Degrees"].push_back({{"StudyPoints", degrees.Int(*d, "study_points")},
                                            {"MoneyCost", degrees.Int(*d, "money_cost")},
                                            {"EnergyCost", degrees.Int(*d, "energy_cost")},
                                            {"HungerCost", degrees.Int(*d, "hunger_cost")}});
        }
        // Merged after the literal, so the requirement keys follow "Degrees" in the output.
        education.update(RequiredStats(educations, r, false));
        asset["Educations"].push_back(std::move(education));
    }
    return asset;
}

// Joins each job with its education requirements. Keys start in lower case here, and the icon
// column is written as "sprite", unlike in Items.
Json Jobs(const SheetTables& tables) {
    const SheetTable& jobs = tables["jobs"];
    const SheetTable& requirements = tables["job_education_requirements"];
    Json list = Json::array();
    for (const auto& r : jobs.Rows()) {
        Json job = {{"id", jobs.Text(r, "id")},
                    {"name", jobs.Text(r, "name")},
                    {"sprite", jobs.Text(r, "icon")},
                    {"requiredLevel", jobs.Int(r, "required_level")},
                    {"salary", Money(jobs, r, "salary")},
                    {"expGain", jobs.Int(r, "exp_gain")},
                    {"energyCost", jobs.Int(r, "energy_cost")},
                    {"hungerCost", jobs.Int(r, "hunger_cost")}};
        job.update(RequiredStats(jobs, r, true));
        // May stay empty: Build demands child rows for educations and businesses but not for jobs,
        // so a job without education requirements is valid.
        job["requiredEducations"] = Json::array();
        for (const SheetTable::Row* q : SheetTables::ChildrenOf(requirements, "job_id", jobs.Text(r, "id"))) {
            job["requiredEducations"].push_back({{"educationId", requirements.Text(*q, "education_id")},
                                                 {"degreeLevel", requirements.Int(*q, "degree_level")}});
        }
        list.push_back(std::move(job));
    }
    return list;
}

// Shared by the levels nested in each business and by the flat BusinessesLevelsDatas list, so a
// field added here shows up in both places.
Json BusinessLevel(const SheetTable& levels, const SheetTable::Row& l) {
    return {{"moneyPrice", Money(levels, l, "money_price")},
            {"bpPrice", levels.Int(l, "bp_price")},
            {"tapEnergyCost", levels.Int(l, "tap_energy_cost")},
            {"tapBusinessPointsGain", levels.Int(l, "tap_business_points_gain")}};
}

// Nests three child tables under each business, all joined through business_id. Build reports a
// business that lacks rows in one of them, but this function still runs then and leaves that list
// empty.
Json Businesses(const SheetTables& tables) {
    const SheetTable& businesses = tables["businesses"];
    const SheetTable& levels = tables["business_levels"];
    const SheetTable& employees = tables["business_employees"];
    const SheetTable& locations = tables["business_locations"];
    Json list = Json::array();
    for (const auto& r : businesses.Rows()) {
        const std::string& id = businesses.Text(r, "id");
        Json business = {{"id", id},
                         {"name", businesses.Text(r, "name")},
                         {"sprite", businesses.Text(r, "icon")},
                         {"earningsPerEmployee", Money(businesses, r, "earnings_per_employee")},
                         {"levelRequirement", businesses.Int(r, "level_requirement")},
                         {"levels", Json::array()},
                         {"employeesDatas", Json::array()},
                         {"locationsDatas", Json::array()}};
        for (const SheetTable::Row* l : SheetTables::ChildrenOf(levels, "business_id", id)) {
            business["levels"].push_back(BusinessLevel(levels, *l));
        }
        for (const SheetTable::Row* e : SheetTables::ChildrenOf(employees, "business_id", id)) {
            // The "id" written here is that of the business, not of the employee row; the location
            // entries below repeat it in the same way.
            business["employeesDatas"].push_back({{"id", id},
                                                  {"level", employees.Int(*e, "level")},
                                                  {"employeeMoneyCost", Money(employees, *e, "employee_money_cost")},
                                                  {"employeeBPCost", employees.Int(*e, "employee_bp_cost")}});
        }
        for (const SheetTable::Row* l : SheetTables::ChildrenOf(locations, "business_id", id)) {
            business["locationsDatas"].push_back({{"id", id},
                                                  {"level", locations.Int(*l, "level")},
                                                  {"locationMoneyCost", Money(locations, *l, "location_money_cost")},
                                                  {"locationBPCost", locations.Int(*l, "location_bp_cost")}});
        }
        business.update(RequiredStats(businesses, r, true));
        list.push_back(std::move(business));
    }
    return list;
}

// Builds the lists whose rows carry lower-case keys and takes in the results of Jobs and
// Businesses. Column kinds matter: deposit prices are exact money pairs, while rates, multipliers
// and all stock figures are plain floats.
Json RowTables(const SheetTables& tables) {
    Json asset = Json::object();
    const SheetTable& prestige = tables["prestige_levels"];
    asset["PrestigeLevelDatas"] = Json::array();
    for (const auto& r : prestige.Rows()) {
        // The column multiplier_cost is shortened to "cost", so a search for the column name will
        // not find the key.
        asset["PrestigeLevelDatas"].push_back(
            {{"cost", prestige.Int(r, "multiplier_cost")}, {"multiplier", prestige.Float(r, "prestige_multiplier")}});
    }
    const SheetTable& tasks = tables["tasks"];
    asset["Tasks"] = Json::array();
    for (const auto& r : tasks.Rows()) {
        // The parameters stay one piece of text in the asset. Build passes this table to
        // TaskRowChecker together with the id sets beforehand.
        asset["Tasks"].push_back({{"type", tasks.Text(r, "type")},
                                  {"parameters", tasks.Text(r, "parameters")},
                                  {"lifeCrystalsReward", tasks.Int(r, "life_crystals_reward")},
                                  {"category", tasks.Text(r, "category")}});
    }
    const SheetTable& deposits = tables["deposit_levels"];
    asset["DepositLevelDatas"] = Json::array();
    for (const auto& r : deposits.Rows()) {
        asset["DepositLevelDatas"].push_back({{"level", deposits.Int(r, "level")},
                                              {"price", Money(deposits, r, "price")},
                                              {"interestRate", deposits.Float(r, "interest_rate")}});
    }
    const SheetTable& stocks = tables["stocks"];
    asset["Stocks"] = Json::array();
    for (const auto& r : stocks.Rows()) {
        asset["Stocks"].push_back({{"id", stocks.Text(r, "id")},
                                   {"name", stocks.Text(r, "name")},
                                   {"basePrice", stocks.Float(r, "base_price")},
                                   {"dayPriceVariance", stocks.Float(r, "day_price_variance")},
                                   {"weekPriceVariance", stocks.Float(r, "week_price_variance")},
                                   {"monthPriceVariance", stocks.Float(r, "month_price_variance")},
                                   {"yearPriceVariance", stocks.Float(r, "year_price_variance")}});
    }
    asset["Jobs"] = Jobs(tables);
    asset["Businesses"] = Businesses(tables);
    const SheetTable& levels = tables["business_levels"];
    // Repeats every level row in sheet order without its business id, so an entry here cannot be
    // traced to its business; the nested lists above keep that link.
    asset["BusinessesLevelsDatas"] = Json::array();
    for (const auto& r : levels.Rows()) {
        asset["BusinessesLevelsDatas"].push_back(BusinessLevel(levels, r));
    }
    return asset;
}

// Looks a column up in the table's layout by name. A column that is not found counts as Text, so a
// misspelt name is not reported at this point.
ColumnKind KindOf(const SheetTable& table, std::string_view column) {
    for (const ColumnLayout& c : table.Layout().columns) {
        if (c.column.ColumnName == column) {
            return c.kind;
        }
    }
    return ColumnKind::Text;
}

// A table of plain rows: each column (sheet name) becomes a field (asset name).
Json PlainRows(const SheetTable& table, const std::vector<std::pair<const char*, const char*>>& fields) {
    Json list = Json::array();
    for (const auto& r : table.Rows()) {
        Json row = Json::object();
        for (const auto& [column, field] : fields) {
            // Only two outcomes exist: money columns become pairs and everything else is read with
            // Int. A float or text column therefore does not belong in a field list passed here;
            // such tables are written out by hand in RowTables.
            if (KindOf(table, column) == ColumnKind::Money) {
                row[field] = Money(table, r, column);
            } else {
                row[field] = table.Int(r, column);
            }
        }
        list.push_back(std::move(row));
    }
    return list;
}

// Builds the lists indexed by level or stat value. The first two hold bare values and the rest
// hold small objects made by PlainRows.
Json LevelTables(const SheetTables& tables) {
    Json asset = Json::object();
    asset["LevelsTotalRequiredExperience"] = Json::array();
    for (const auto& r : tables["experience_levels"].Rows()) {
        // Only the number is stored, so its place in the list is all that ties it to a level, and
        // reordering the sheet rows changes the meaning.
        asset["LevelsTotalRequiredExperience"].push_back(
            tables["experience_levels"].Int(r, "total_required_experience"));
    }
    asset["EducationDegreeTitles"] = Json::array();
    for (const auto& r : tables["degree_titles"].Rows()) {
        asset["EducationDegreeTitles"].push_back(tables["degree_titles"].Text(r, "title"));
    }
    // The field list gives sheet column first and asset key second. Its order is also the key
    // order within each row.
    asset["VitalityValueDatas"] = PlainRows(tables["vitality_values"],
                                            {{"max_health", "MaxHealth"}, {"required_trainings", "RequiredTrainings"}});
    asset["StaminaValueDatas"] =
        PlainRows(tables["stamina_values"], {{"max_energy", "MaxEnergy"}, {"required_trainings", "RequiredTrainings"}});
    asset["ResilienceValueDatas"] = PlainRows(
        tables["resilience_values"], {{"max_hunger", "MaxHunger"}, {"required_trainings", "RequiredTrainings"}});
    asset["BedLevelDatas"] =
        PlainRows(tables["bed_levels"],
                  {{"price", "Price"}, {"restored_energy", "RestoredEnergy"}, {"hunger_cost", "HungerCost"}});
    asset["FridgeLevelDatas"] = PlainRows(tables["fridge_levels"], {{"price", "Price"}, {"free_space", "FreeSpace"}});
    asset["BookshelfLevelDatas"] =
        PlainRows(tables["bookshelf_levels"], {{"price", "Price"}, {"free_space", "FreeSpace"}});
    asset["TrainingStationLevelDatas"] =
        PlainRows(tables["training_station_levels"], {{"price", "Price"},
                                                      {"trainings_per_click", "TrainingsPerClick"},
                                                      {"energy_cost", "EnergyCost"},
                                                      {"hunger_cost", "HungerCost"}});
    return asset;
}

} // namespace

nlohmann::ordered_json AssetBuilder::Build(const Sources& sources, Diagnostics& diagnostics) {
    // Settings come first because they supply the stat ids that the checks below need.
    const SettingsReader::Settings settings = SettingsReader::Read(sources.config, sources.configDisplay, diagnostics);
    const SheetTables tables(sources.sheets, sources.sheetsDisplay, diagnostics);

    TaskRowChecker::IdSets ids = TableChecks::CollectIds(tables, diagnostics);
    // Stat ids are defined in the settings and not in a sheet, so they must be added before
    // CheckReferences and the task check, or references to stats would find no match.
    ids["stats"].insert(settings.statIds.begin(), settings.statIds.end());
    TableChecks::CheckReferences(tables, ids, diagnostics);
    // Catches parents whose nested list would be empty: an education needs a degree, and a
    // business needs at least one level, one employee row and one location.
    TableChecks::RequireChildren(tables["educations"], tables["education_degrees"], "education_id", diagnostics);
    TableChecks::RequireChildren(tables["businesses"], tables["business_levels"], "business_id", diagnostics);
    TableChecks::RequireChildren(tables["businesses"], tables["business_employees"], "business_id", diagnostics);
    TableChecks::RequireChildren(tables["businesses"], tables["business_locations"], "business_id", diagnostics);
    TaskRowChecker::Check(tables["tasks"], ids, diagnostics);

    // Assembly starts whether or not errors were recorded, so the caller has to look at the
    // diagnostics before using the result.
    Json asset = Json::object();
    asset["GeneralConfig"] = settings.generalConfig;
    asset["UIConfig"] = settings.uiConfig;
    asset["ApplicationSettings"] = settings.applicationSettings;
    asset["Bed"] = settings.bed;
    asset["CharacterStats"] = settings.characterStats;
    // Each update merges top-level keys and a later one replaces an equal key silently, so names
    // must stay distinct across the three groups and the settings above.
    asset.update(LevelTables(tables));
    asset.update(RowTables(tables));
    asset.update(Items(tables));
    return asset;
}

} // namespace SheetImporter
