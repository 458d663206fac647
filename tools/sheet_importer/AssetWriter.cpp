#include "AssetWriter.hpp"

#include <fstream>
#include <system_error>

namespace SheetImporter {
namespace {

bool WriteAtomically(const std::filesystem::path& path, const std::string& content, std::string& error) {
    std::filesystem::path temporary = path;
    temporary += ".partial";
    {
        std::ofstream output(temporary, std::ios::binary | std::ios::trunc);
        output << content;
        if (!output.flush()) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    std::error_code code;
    std::filesystem::rename(temporary, path, code);
    if (code) {
        error = "cannot replace " + path.string() + ": " + code.message();
        return false;
    }
    return true;
}

} // namespace

bool AssetWriter::WriteJson(const std::filesystem::path& path, const std::string& text, std::string& error) {
    return WriteAtomically(path, text, error);
}

bool AssetWriter::WriteSource(const std::filesystem::path& path, const std::string& text, std::string& error) {
    // Bytes rather than a string literal: any text is safe this way, emoji included.
    std::string source;
    source.reserve(text.size() * 6 + 512);
    source += "// Written by the sheet importer from data/sheets and data/config. Do not edit.\n";
    source += "#include \"game/data/ShippedDataAsset.hpp\"\n\nnamespace {\n\nconstexpr unsigned char asset[] = {";
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i % 20 == 0) {
            source += "\n    ";
        }
        source += std::to_string(static_cast<unsigned>(static_cast<unsigned char>(text[i])));
        source += ',';
    }
    source += "\n    0};\n\n} // namespace\n\nstd::string_view Quelt::ShippedDataAsset::Text() {\n";
    source += "    return {reinterpret_cast<const char*>(asset), sizeof asset - 1};\n}\n";
    return WriteAtomically(path, source, error);
}

} // namespace SheetImporter
