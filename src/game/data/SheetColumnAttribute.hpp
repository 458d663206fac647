#pragma once

#include <string_view>

namespace Quelt {

// The spreadsheet column a row field comes from (the header text of that column).
struct SheetColumnAttribute {
    std::string_view ColumnName;
};

} // namespace Quelt
