#pragma once

#include "game/data/SheetColumnAttribute.hpp"

#include <string_view>
#include <vector>

namespace SheetImporter {

enum class ColumnKind {
    Text,
    Id,       // non-empty text, unique within the table
    Icon,     // non-empty text: one colour emoji
    Int,      // 32-bit integer
    Float,    // 32-bit float
    Money,    // plain decimal text
    Position, // integer that repeats the row's position (checked, warned about)
    Reference // non-empty text naming the id of a row of another table
};

struct ColumnLayout {
    Quelt::SheetColumnAttribute column;
    ColumnKind kind;
    std::string_view referencedTable = {}; // for Reference: the table whose "id" it names
};

struct TableLayout {
    std::string_view name; // the file is data/sheets/NAME.csv
    std::vector<ColumnLayout> columns;
    bool mayBeEmpty = false;
    int firstPosition = 1; // the Position column's value on the first row
};

// Every table of the game data with its columns.
class TableSchema {
public:
    static const std::vector<TableLayout>& Tables();
    static const TableLayout* Find(std::string_view name);
};

} // namespace SheetImporter
