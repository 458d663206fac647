/*
 * Reads one CSV file into rows whose cells stand in schema order, whatever order the file uses.
 * Read opens and parses the file, maps the header's fields to schema columns, then rearranges and
 * checks each row through CheckCells. Cells are stored as text and parsed twice: once by
 * CheckCells to report errors, and again by the typed getters when a value is asked for. A problem
 * with the file or header returns a table without rows that is not loaded, while a problem in a
 * row is reported and reading goes on.
 */
#include "SheetTable.hpp"

#include "CsvReader.hpp"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace SheetImporter {

SheetTable SheetTable::Read(const TableLayout& tableLayout, const std::filesystem::path& directory,
                            const std::string& displayDirectory, Diagnostics& diagnostics) {
    SheetTable table;
    // Just the pointer is kept, so the layout must outlive the table. The layouts from
    // TableSchema::Tables live in a static list.
    table.layout = &tableLayout;
    table.file = displayDirectory + "/" + std::string(tableLayout.name) + ".csv";
    std::ifstream input(directory / (std::string(tableLayout.name) + ".csv"), std::ios::binary);
    if (!input) {
        diagnostics.Error(table.file, 1, "", "the table's file is missing");
        return table;
    }
    std::stringstream content;
    content << input.rdbuf();
    // Parse copies the fields into strings of its own, so the temporary text may end with this
    // statement.
    const CsvReader::Result csv = CsvReader::Parse(content.str());
    if (csv.error) {
        diagnostics.Error(table.file, csv.errorLine, "", *csv.error);
        return table;
    }
    if (csv.records.empty()) {
        diagnostics.Error(table.file, 1, "", "the file has no header row");
        return table;
    }

    // Header: every column of the schema exactly once, nothing else; any order.
    const CsvRecord& header = csv.records.front();
    // Maps a field's place in the file to its schema column. With the schema id, name and the
    // header name,id it becomes {1, 0}. The -1 marks a field with no column yet.
    std::vector<int> schemaIndexOfField(header.fields.size(), -1);
    std::set<std::string> seen;
    bool headerValid = true;
    for (std::size_t f = 0; f < header.fields.size(); ++f) {
        const std::string& name = header.fields[f];
        if (!seen.insert(name).second) {
            diagnostics.Error(table.file, header.line, name, "the column appears twice in the header");
            headerValid = false;
            continue;
        }
        bool known = false;
        for (std::size_t c = 0; c < tableLayout.columns.size(); ++c) {
            if (tableLayout.columns[c].column.ColumnName == name) {
                schemaIndexOfField[f] = static_cast<int>(c);
                known = true;
            }
        }
        if (!known) {
            diagnostics.Error(table.file, header.line, name, "unknown column");
            headerValid = false;
        }
    }
    for (const ColumnLayout& column : tableLayout.columns) {
        if (!seen.contains(std::string(column.column.ColumnName))) {
            diagnostics.Error(table.file, header.line, column.column.ColumnName, "missing column");
            headerValid = false;
        }
    }
    // Past this point the header holds each schema column exactly once, so no -1 is left in the
    // map and the cast to an index below holds.
    if (!headerValid) {
        return table;
    }

    for (std::size_t r = 1; r < csv.records.size(); ++r) {
        const CsvRecord& record = csv.records[r];
        // A row of another length can't be matched to the columns, so it is reported and left out
        // of the table.
        if (record.fields.size() != header.fields.size()) {
            diagnostics.Error(table.file, record.line, "",
                              "the row has " + std::to_string(record.fields.size()) + " fields, the header " +
                                  std::to_string(header.fields.size()));
            continue;
        }
        Row row{record.line, std::vector<std::string>(tableLayout.columns.size()), true};
        for (std::size_t f = 0; f < record.fields.size(); ++f) {
            row.cells[static_cast<std::size_t>(schemaIndexOfField[f])] = record.fields[f];
        }
        // Must run before push_back: CheckCells works out the row's position from the number of
        // rows stored so far.
        table.CheckCells(row, diagnostics);
        table.rows.push_back(std::move(row));
    }
    // Counts the records of the file, not the stored rows, so a table whose rows were all left out
    // for their length doesn't get this error too.
    if (csv.records.size() == 1 && !tableLayout.mayBeEmpty) {
        diagnostics.Error(table.file, header.line, "", "the table is empty: it has a header but no rows");
    }
    // Means that the header matched and the rows were read. Single rows may still be invalid, and
    // they stay in the table.
    table.loaded = true;
    return table;
}

void SheetTable::CheckCells(Row& row, Diagnostics& diagnostics) const {
    // The number a Position cell should hold. With two rows stored and a firstPosition of 0, the
    // third row stands for 2.
    const int position = static_cast<int>(rows.size()) + layout->firstPosition;
    for (std::size_t c = 0; c < layout->columns.size(); ++c) {
        const ColumnLayout& column = layout->columns[c];
        const std::string& cell = row.cells[c];
        const std::string_view name = column.column.ColumnName;
        const auto fail = [&](const std::string& message) {
            diagnostics.Error(file, row.line, name, message);
            row.valid = false;
        };
        switch (column.kind) {
        case ColumnKind::Text:
            break;
        case ColumnKind::Id:
        case ColumnKind::Icon:
        case ColumnKind::Reference:
            if (CellParsers::Trim(cell).empty()) {
                fail("the cell is empty");
            }
            break;
        case ColumnKind::Int:
            if (!CellParsers::ParseInt(cell)) {
                fail("\"" + cell + "\" is not a whole number");
            }
            break;
        case ColumnKind::Position:
            if (const auto value = CellParsers::ParseInt(cell); !value) {
                fail("\"" + cell + "\" is not a whole number");
            } else if (*value != position) {
                // Just a warning, and the row stays valid: the order of the rows decides the
                // position, not the number in the cell.
                diagnostics.Warning(file, row.line, name,
                                    "is " + cell + " but the row stands for " + std::to_string(position) +
                                        " (the row order counts)");
            }
            break;
        case ColumnKind::Float:
            if (!CellParsers::ParseFloat(cell)) {
                fail("\"" + cell + "\" is not a number");
            }
            break;
        case ColumnKind::Money:
            if (!CellParsers::ParseMoney(cell)) {
                fail("\"" + cell + "\" is not a money amount (plain decimal text such as 12.5)");
            }
            break;
        }
    }
}

// A linear search by exact name. A miss means that the calling code and the schema disagree, not
// that the sheet is wrong, so it throws instead of reporting a finding.
std::size_t SheetTable::ColumnIndex(std::string_view column) const {
    for (std::size_t c = 0; c < layout->columns.size(); ++c) {
        if (layout->columns[c].column.ColumnName == column) {
            return c;
        }
    }
    throw std::logic_error("no column " + std::string(column) + " in " + file);
}

const std::string& SheetTable::Text(const Row& row, std::string_view column) const {
    return row.cells[ColumnIndex(column)];
}

// The fallback of 0 is for cells that CheckCells has already reported; it lets later steps read an
// invalid row without a failure. Float and Money do the same.
int SheetTable::Int(const Row& row, std::string_view column) const {
    return CellParsers::ParseInt(Text(row, column)).value_or(0);
}

float SheetTable::Float(const Row& row, std::string_view column) const {
    return CellParsers::ParseFloat(Text(row, column)).value_or(0.0f);
}

MoneyText SheetTable::Money(const Row& row, std::string_view column) const {
    return CellParsers::ParseMoney(Text(row, column)).value_or(MoneyText{"0", 0});
}

} // namespace SheetImporter
