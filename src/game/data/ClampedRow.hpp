#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Quelt {

// Row (position - firstPosition) of a level table, clamped to its first and last row, so a
// level beyond the authored table keeps the last row's values. An empty table is an error
// that names the table (the data importer never lets one through).
template <typename Row>
const Row& ClampedRow(const std::vector<Row>& table, int position, int firstPosition, std::string_view tableName) {
    if (table.empty()) {
        throw std::out_of_range("The table " + std::string(tableName) + " has no rows");
    }
    const std::int64_t index = static_cast<std::int64_t>(position) - firstPosition;
    if (index < 0) {
        return table.front();
    }
    if (index < static_cast<std::int64_t>(table.size())) {
        return table[static_cast<std::size_t>(index)];
    }
    return table.back();
}

} // namespace Quelt
