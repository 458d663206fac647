#pragma once

#include "Diagnostics.hpp"
#include "SheetTable.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace SheetImporter {

// Every table of the schema, read from one folder, found by name.
class SheetTables {
public:
    SheetTables(const std::filesystem::path& directory, const std::string& displayDirectory, Diagnostics& diagnostics);

    const SheetTable& operator[](std::string_view name) const;
    auto begin() const { return tables.begin(); }
    auto end() const { return tables.end(); }

    // The rows of `children` whose key column names the parent, in file order.
    static std::vector<const SheetTable::Row*> ChildrenOf(const SheetTable& children, std::string_view keyColumn,
                                                          const std::string& parentId);

private:
    std::map<std::string, SheetTable, std::less<>> tables;
};

} // namespace SheetImporter
