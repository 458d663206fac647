/*
 * Loads each table of the schema when constructed and keeps it under its name. A table that failed
 * to load is stored as well, so looking it up works and its Loaded() tells the difference.
 */
#include "SheetTables.hpp"

#include <stdexcept>

namespace SheetImporter {

SheetTables::SheetTables(const std::filesystem::path& directory, const std::string& displayDirectory,
                         Diagnostics& diagnostics) {
    for (const TableLayout& layout : TableSchema::Tables()) {
        tables.emplace(std::string(layout.name), SheetTable::Read(layout, directory, displayDirectory, diagnostics));
    }
}

// An unknown name is a mistake in the calling code, so it throws.
const SheetTable& SheetTables::operator[](std::string_view name) const {
    const auto found = tables.find(name);
    if (found == tables.end()) {
        throw std::logic_error("no table " + std::string(name) + " in the schema");
    }
    return found->second;
}

// Scans all the rows on each call. The pointers lead into the rows of children, so they hold just
// as long as that table does.
std::vector<const SheetTable::Row*> SheetTables::ChildrenOf(const SheetTable& children, std::string_view keyColumn,
                                                            const std::string& parentId) {
    std::vector<const SheetTable::Row*> rows;
    for (const SheetTable::Row& row : children.Rows()) {
        if (children.Text(row, keyColumn) == parentId) {
            rows.push_back(&row);
        }
    }
    return rows;
}

} // namespace SheetImporter
