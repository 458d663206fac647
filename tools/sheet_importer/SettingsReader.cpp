/*
 * Turns the JSON settings files into objects keyed by the asset's names. Each file goes through
 * ReadFile, which parses it, and ReadObject, which checks it against a list of key rules and
 * copies the values that pass. Problems go to the diagnostics instead of stopping the run, so one
 * pass reports the findings of several files. The result can therefore be incomplete, and a caller
 * has to look at the error count before using it. The character stats take a separate path because
 * their file holds a list of objects.
 */
#include "SettingsReader.hpp"

#include <fstream>
#include <set>
#include <string_view>

namespace SheetImporter {
namespace {

using Json = nlohmann::ordered_json;

enum class KeyKind { Number, Int, Bool, Text, IntList };

// One expected key. The kind decides which values HasKind accepts and which wording KindName adds
// to the error.
struct KeyRule {
    std::string_view key;      // in the config file
    std::string_view assetKey; // in the asset
    KeyKind kind;
};

// The text completes the sentence "must be ...", so each one needs its article. The default branch
// stands for IntList.
const char* KindName(KeyKind kind) {
    switch (kind) {
    case KeyKind::Number:
        return "a number";
    case KeyKind::Int:
        return "a whole number";
    case KeyKind::Bool:
        return "true or false";
    case KeyKind::Text:
        return "a text";
    default:
        return "a list of whole numbers";
    }
}

// Tests the JSON type without converting: the text "5" is not a number and 1 is not a Bool. Number
// takes whole and fractional values alike.
bool HasKind(const Json& value, KeyKind kind) {
    switch (kind) {
    case KeyKind::Number:
        return value.is_number();
    case KeyKind::Int:
        // The type test comes first, so get runs just on whole numbers. 2147483647 passes and
        // 2147483648 does not; 5.0 fails as well, because the parser stores it as a float.
        return value.is_number_integer() && value.get<std::int64_t>() >= INT32_MIN &&
               value.get<std::int64_t>() <= INT32_MAX;
    case KeyKind::Bool:
        return value.is_boolean();
    case KeyKind::Text:
        // An empty text has the right JSON type but is still refused, so a name or an icon can't
        // be left blank.
        return value.is_string() && !value.get<std::string>().empty();
    default:
        if (!value.is_array()) {
            return false;
        }
        // Each element must pass as an Int, so [1, 10, "x"] fails as a whole. An empty list has
        // nothing to fail on and is accepted.
        for (const Json& element : value) {
            if (!HasKind(element, KeyKind::Int)) {
                return false;
            }
        }
        return true;
    }
}

// Copies the object's keys into the asset's names, reporting unknown, missing and mistyped keys.
Json ReadObject(const Json& object, const std::vector<KeyRule>& keys, const std::string& file,
                Diagnostics& diagnostics) {
    Json result = Json::object();
    if (!object.is_object()) {
        diagnostics.Error(file, 1, "", "expected a JSON object");
        return result;
    }
    // Unknown keys are reported first, in the order of the file. They don't stop the loop below
    // from copying the known ones.
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const KeyRule& rule : keys) {
            known = known || rule.key == key;
        }
        if (!known) {
            diagnostics.Error(file, 1, "", "key \"" + key + "\": unknown key");
        }
    }
    // Walking the rules instead of the object finds the missing keys, and it fixes the output
    // order: ordered_json keeps insertion order, so the asset's keys follow the rule list however
    // the file is sorted.
    for (const KeyRule& rule : keys) {
        const auto found = object.find(std::string(rule.key));
        if (found == object.end()) {
            diagnostics.Error(file, 1, "", "key \"" + std::string(rule.key) + "\": missing key");
        } else if (!HasKind(*found, rule.kind)) {
            diagnostics.Error(file, 1, "", "key \"" + std::string(rule.key) + "\": must be " + KindName(rule.kind));
        } else {
            // Reached just for a value of the right kind. A key that is missing or mistyped stays
            // out of the result, so readers must test for it.
            result[std::string(rule.assetKey)] = *found;
        }
    }
    return result;
}

Json ReadFile(const std::filesystem::path& path, const std::string& file, Diagnostics& diagnostics) {
    std::ifstream input(path, std::ios::binary);
    if (!input) {
        diagnostics.Error(file, 1, "", "the settings file is missing");
        return Json();
    }
    try {
        return Json::parse(input);
    } catch (const Json::parse_error& error) {
        diagnostics.Error(file, 1, "", std::string("not valid JSON: ") + error.what());
        return Json();
    }
}

} // namespace

SettingsReader::Settings SettingsReader::Read(const std::filesystem::path& directory,
                                              const std::string& displayDirectory, Diagnostics& diagnostics) {
    Settings settings;
    // A file that failed to load arrives in ReadObject as null, which is not an object, so it gets
    // a second error there and ends up as an empty object.
    const auto load = [&](const char* name, const std::vector<KeyRule>& keys) {
        const std::string file = displayDirectory + "/" + name;
        return ReadObject(ReadFile(directory / name, file, diagnostics), keys, file, diagnostics);
    };
    settings.generalConfig = load(
        "general.json", {
                            {"default_action_duration", "DefaultActionDuration", KeyKind::Number},
                            {"study_points_per_tap", "StudyPointsPerTap", KeyKind::Int},
                            {"market_time_scale", "MarketTimeScale", KeyKind::Number},
                            {"networth_current_money_multiplier", "NetworthCurrentMoneyMultiplier", KeyKind::Number},
                            {"death_penalty_safe_levels", "DeathPenaltySafeLevels", KeyKind::Int},
                            {"revive_health_percentage", "ReviveHealthPercentage", KeyKind::Number},
                            {"revive_energy_percentage", "ReviveEnergyPercentage", KeyKind::Number},
                            {"revive_hunger_percentage", "ReviveHungerPercentage", KeyKind::Number},
                            {"deposit_payout_interval_seconds", "DepositPayoutIntervalSeconds", KeyKind::Number},
                        });
    settings.uiConfig = load("interface.json", {
                                                   {"eat_amount_modes", "EatAmountModes", KeyKind::IntList},
                                                   {"eat_amount_mode_max", "EatAmountModeMax", KeyKind::Bool},
                                                   {"buy_amount_modes", "BuyAmountModes", KeyKind::IntList},
                                                   {"buy_amount_mode_max", "BuyAmountModeMax", KeyKind::Bool},
                                               });
    settings.applicationSettings = load("application.json", {{"target_framerate", "TargetFramerate", KeyKind::Int}});
    settings.bed = load("bed.json", {{"name", "Name", KeyKind::Text}, {"icon", "Icon", KeyKind::Text}});

    const std::string statsFile = displayDirectory + "/character_stats.json";
    const Json stats = ReadFile(directory / "character_stats.json", statsFile, diagnostics);
    // A failed read gives null and has been reported already, so the shape check is skipped for
    // it.
    if (!stats.is_null()) {
        // With any other count no stat is read at all, and characterStats stays an empty array.
        if (!stats.is_array() || stats.size() != 5) {
            diagnostics.Error(statsFile, 1, "", "expected a list of the five character stats");
        } else {
            std::set<std::string> ids;
            for (const Json& stat : stats) {
                Json read = ReadObject(stat,
                                       {{"id", "ID", KeyKind::Text},
                                        {"icon", "Icon", KeyKind::Text},
                                        {"name", "Name", KeyKind::Text},
                                        {"abbreviation", "Abbreviation", KeyKind::Text},
                                        {"text_sprite_sheet_glyph_name", "TextSpriteSheetGlyphName", KeyKind::Text}},
                                       statsFile, diagnostics);
                // ReadObject leaves ID out when it is missing, empty or not a text, so it must be
                // tested before it is read.
                if (read.contains("ID")) {
                    const std::string id = read["ID"].get<std::string>();
                    // insert gives false in second when the id is already in the set. The repeated
                    // id is still added to statIds, which keeps the list in step with
                    // characterStats.
                    if (!ids.insert(id).second) {
                        diagnostics.Error(statsFile, 1, "", "key \"id\": duplicate id \"" + id + "\"");
                    }
                    settings.statIds.push_back(id);
                }
                // Added even when some keys failed. A stat without a usable ID is then in
                // characterStats but not in statIds, so matching the two by index needs a run
                // without errors.
                settings.characterStats.push_back(std::move(read));
            }
        }
    }
    return settings;
}

} // namespace SheetImporter
