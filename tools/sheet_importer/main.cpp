// The sheet importer: turns the game data (data/sheets/*.csv and data/config/*.json) into the
// one data asset the game loads. Every finding names its file, line and column; any error
// makes the program exit with 1 and write nothing, so the build stops with that message.
//
//   sheet_importer --sheets DIR --config DIR [--json FILE] [--source FILE]

#include "AssetBuilder.hpp"
#include "AssetWriter.hpp"
#include "Diagnostics.hpp"

#include <iostream>
#include <map>
#include <string>

namespace {

int Usage() {
    std::cerr << "usage: sheet_importer --sheets DIR --config DIR [--json FILE] [--source FILE]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
            return Usage();
        }
        options[name.substr(2)] = argv[++i];
    }
    if (!options.contains("sheets") || !options.contains("config")) {
        return Usage();
    }

    SheetImporter::Diagnostics diagnostics(std::cerr);
    const SheetImporter::AssetBuilder::Sources sources{options["sheets"], options["config"], options["sheets"],
                                                       options["config"]};
    const auto asset = SheetImporter::AssetBuilder::Build(sources, diagnostics);
    if (diagnostics.ErrorCount() > 0) {
        std::cerr << "sheet_importer: " << diagnostics.ErrorCount() << " error(s); the game data was not imported\n";
        return 1;
    }

    std::string error;
    if (options.contains("json") &&
        !SheetImporter::AssetWriter::WriteJson(options["json"], asset.dump(1, '\t'), error)) {
        std::cerr << "sheet_importer: " << error << '\n';
        return 1;
    }
    if (options.contains("source") &&
        !SheetImporter::AssetWriter::WriteSource(options["source"], asset.dump(), error)) {
        std::cerr << "sheet_importer: " << error << '\n';
        return 1;
    }
    return 0;
}
