/*
 * Holds the description of each sheet the importer knows, built in code as one list. SheetTables
 * reads one CSV file per entry, SheetTable checks the header and cells against the columns, and
 * TableChecks follows the Id and Reference kinds from table to table. A change here therefore
 * changes what the files must contain: a column added to a layout becomes required in that sheet's
 * header. The order of the columns sets the order of a row's cells, not the order in the file.
 */
#include "TableSchema.hpp"

namespace SheetImporter {
namespace {

using K = ColumnKind;

// The name must match the CSV header exactly. referencedTable matters just for the Reference kind,
// where it names the table that holds the ids. The views don't own their text, so pass literals or
// other text that outlives the layout.
ColumnLayout Col(std::string_view name, ColumnKind kind, std::string_view referencedTable = {}) {
    return {Quelt::SheetColumnAttribute{name}, kind, referencedTable};
}

// Shared by jobs, educations and businesses, so a change to this list changes the header of all
// three sheets.
std::vector<ColumnLayout> RequiredStats() {
    return {Col("required_vitality", K::Int), Col("required_stamina", K::Int), Col("required_resilience", K::Int),
            Col("required_intelligence", K::Int), Col("required_charisma", K::Int)};
}

// first is taken by value, so the columns can be appended to the copy and returned without
// touching the caller's list.
std::vector<ColumnLayout> Join(std::vector<ColumnLayout> first, const std::vector<ColumnLayout>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Reference columns must name a table that has an Id column, as "jobs" does; otherwise
// CheckReferences finds no set and reports each value. A Position column is compared with the
// row's place in the whole file. The level in business_employees and business_locations is
// therefore a plain Int, as rows of several businesses share one sheet and their order is not
// checked.
std::vector<TableLayout> MakeTables() {
    // The values after the columns are mayBeEmpty and firstPosition. job_education_requirements
    // sets the first to true, so a header without rows is accepted there. Tables that end in
    // false, 0 count from 0: the first row of degree_titles stands for level 0.
    return {
        {"jobs", Join({Col("id", K::Id), Col("name", K::Text), Col("icon", K::Icon), Col("required_level", K::Int),
                       Col("salary", K::Money), Col("exp_gain", K::Int), Col("energy_cost", K::Int),
                       Col("hunger_cost", K::Int)},
                      RequiredStats())},
        {"job_education_requirements",
         {Col("job_id", K::Reference, "jobs"), Col("education_id", K::Reference, "educations"),
          Col("degree_level", K::Int)},
         true},
        {"educations",
         Join({Col("id", K::Id), Col("name", K::Text), Col("icon", K::Icon), Col("required_level", K::Int)},
              RequiredStats())},
        {"education_degrees",
         {Col("education_id", K::Reference, "educations"), Col("study_points", K::Int), Col("money_cost", K::Int),
          Col("energy_cost", K::Int), Col("hunger_cost", K::Int)}},
        {"degree_titles", {Col("degree_level", K::Position), Col("title", K::Text)}, false, 0},
        {"foods",
         {Col("id", K::Id), Col("name", K::Text), Col("icon", K::Icon), Col("restored_hunger", K::Int),
          Col("restored_health", K::Int), Col("price", K::Money)}},
        {"books",
         {Col("id", K::Id), Col("name", K::Text), Col("icon", K::Icon), Col("price", K::Money),
          Col("required_readings", K::Int), Col("rewarded_vitality", K::Int), Col("rewarded_stamina", K::Int),
          Col("rewarded_resilience", K::Int), Col("rewarded_intelligence", K::Int), Col("rewarded_charisma", K::Int),
          Col("read_energy_cost", K::Int), Col("read_hunger_cost", K::Int)}},
        {"transports",
         {Col("id", K::Id), Col("name", K::Text), Col("icon", K::Icon), Col("price", K::Money),
          Col("action_time_decrease_percentage", K::Int)}},
        {"businesses", Join({Col("id", K::Id), Col("name", K::Text), Col("icon", K::Icon),
                             Col("earnings_per_employee", K::Money), Col("level_requirement", K::Int)},
                            RequiredStats())},
        {"business_levels",
         {Col("business_id", K::Reference, "businesses"), Col("money_price", K::Money), Col("bp_price", K::Int),
          Col("tap_energy_cost", K::Int), Col("tap_business_points_gain", K::Int)}},
        {"business_employees",
         {Col("business_id", K::Reference, "businesses"), Col("level", K::Int), Col("employee_money_cost", K::Money),
          Col("employee_bp_cost", K::Int)}},
        {"business_locations",
         {Col("business_id", K::Reference, "businesses"), Col("level", K::Int), Col("location_money_cost", K::Money),
          Col("location_bp_cost", K::Int)}},
        {"stocks",
         {Col("id", K::Id), Col("name", K::Text), Col("base_price", K::Float), Col("day_price_variance", K::Float),
          Col("week_price_variance", K::Float), Col("month_price_variance", K::Float),
          Col("year_price_variance", K::Float)}},
        {"deposit_levels", {Col("level", K::Position), Col("price", K::Money), Col("interest_rate", K::Float)}},
        {"bed_levels",
         {Col("level", K::Position), Col("price", K::Money), Col("restored_energy", K::Int),
          Col("hunger_cost", K::Int)}},
        {"fridge_levels", {Col("level", K::Position), Col("price", K::Money), Col("free_space", K::Int)}},
        {"bookshelf_levels", {Col("level", K::Position), Col("price", K::Money), Col("free_space", K::Int)}},
        {"training_station_levels",
         {Col("level", K::Position), Col("price", K::Money), Col("trainings_per_click", K::Int),
          Col("energy_cost", K::Int), Col("hunger_cost", K::Int)}},
        {"vitality_values",
         {Col("value", K::Position), Col("max_health", K::Int), Col("required_trainings", K::Int)},
         false,
         0},
        {"stamina_values",
         {Col("value", K::Position), Col("max_energy", K::Int), Col("required_trainings", K::Int)},
         false,
         0},
        {"resilience_values",
         {Col("value", K::Position), Col("max_hunger", K::Int), Col("required_trainings", K::Int)},
         false,
         0},
        {"experience_levels", {Col("level", K::Position), Col("total_required_experience", K::Int)}},
        {"prestige_levels",
         {Col("level", K::Position), Col("multiplier_cost", K::Int), Col("prestige_multiplier", K::Float)},
         false,
         0},
        {"tasks",
         {Col("type", K::Text), Col("parameters", K::Text), Col("life_crystals_reward", K::Int),
          Col("category", K::Text)}},
    };
}

} // namespace

const std::vector<TableLayout>& TableSchema::Tables() {
    // Built on the first call and kept until the program ends, so the layout pointers held by each
    // SheetTable and those returned by Find stay valid.
    static const std::vector<TableLayout> tables = MakeTables();
    return tables;
}

// Gives null for a name that is not in the schema, unlike the lookup in SheetTables, which throws.
// The caller has to test the result.
const TableLayout* TableSchema::Find(std::string_view name) {
    for (const TableLayout& table : Tables()) {
        if (table.name == name) {
            return &table;
        }
    }
    return nullptr;
}

} // namespace SheetImporter
