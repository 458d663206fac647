#pragma once

#include "Diagnostics.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace SheetImporter {

// Reads every table and settings file, checks them against each other (unique ids, every
// reference resolved, every parent with its child rows) and builds the game data asset.
class AssetBuilder {
public:
    struct Sources {
        std::filesystem::path sheets;
        std::filesystem::path config;
        std::string sheetsDisplay; // how findings name the folders
        std::string configDisplay;
    };

    // The asset; meaningful only when the diagnostics hold no error.
    static nlohmann::ordered_json Build(const Sources& sources, Diagnostics& diagnostics);
};

} // namespace SheetImporter
