#pragma once

#include "Diagnostics.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace SheetImporter {

// Reads data/config: the general, interface and application settings, the five character
// stats and the bed. Each file's keys are checked like a table's columns: every key present,
// none unknown, each of its kind.
class SettingsReader {
public:
    struct Settings {
        nlohmann::ordered_json generalConfig;
        nlohmann::ordered_json uiConfig;
        nlohmann::ordered_json applicationSettings;
        nlohmann::ordered_json bed;
        nlohmann::ordered_json characterStats = nlohmann::ordered_json::array();
        std::vector<std::string> statIds;
    };

    static Settings Read(const std::filesystem::path& directory, const std::string& displayDirectory,
                         Diagnostics& diagnostics);
};

} // namespace SheetImporter
