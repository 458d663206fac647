#pragma once

#include "CellParsers.hpp"
#include "Diagnostics.hpp"
#include "TableSchema.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace SheetImporter {

// One CSV table read against its schema: the header is checked, every cell is parsed by its
// column's kind, and findings go to the diagnostics. Cells are then read by column name.
class SheetTable {
public:
    struct Row {
        int line = 0;
        std::vector<std::string> cells; // in schema column order
        bool valid = true;              // every cell parsed
    };

    // Reads `directory`/NAME.csv; `displayDirectory` is how findings name the folder.
    static SheetTable Read(const TableLayout& layout, const std::filesystem::path& directory,
                           const std::string& displayDirectory, Diagnostics& diagnostics);

    const TableLayout& Layout() const { return *layout; }
    const std::string& File() const { return file; }
    const std::vector<Row>& Rows() const { return rows; }
    bool Loaded() const { return loaded; }

    const std::string& Text(const Row& row, std::string_view column) const;
    int Int(const Row& row, std::string_view column) const;
    float Float(const Row& row, std::string_view column) const;
    MoneyText Money(const Row& row, std::string_view column) const;

private:
    std::size_t ColumnIndex(std::string_view column) const;
    void CheckCells(Row& row, Diagnostics& diagnostics) const;

    const TableLayout* layout = nullptr;
    std::string file;
    std::vector<Row> rows;
    bool loaded = false;
};

} // namespace SheetImporter
