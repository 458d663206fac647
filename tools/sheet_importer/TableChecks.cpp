/*
 * Checks the links between tables that a single table can't check alone. CollectIds has to run
 * first, because CheckReferences looks up each reference in the sets it returns. RequireChildren
 * works on one pair of parent and child tables and needs no sets.
 */
#include "TableChecks.hpp"

#include <map>

namespace SheetImporter {

TaskRowChecker::IdSets TableChecks::CollectIds(const SheetTables& tables, Diagnostics& diagnostics) {
    TaskRowChecker::IdSets ids;
    for (const auto& [name, table] : tables) {
        for (const ColumnLayout& column : table.Layout().columns) {
            if (column.kind != ColumnKind::Id) {
                continue;
            }
            // Creates the set even when the table has no rows. References to such a table are then
            // reported one by one as unknown ids.
            auto& set = ids[name];
            std::map<std::string, int> firstLine;
            for (const SheetTable::Row& row : table.Rows()) {
                const std::string& id = table.Text(row, column.column.ColumnName);
                // Empty ids were reported when the cells were checked; without this, two of them
                // would also count as duplicates.
                if (id.empty()) {
                    continue;
                }
                if (const auto [at, inserted] = firstLine.emplace(id, row.line); !inserted) {
                    diagnostics.Error(table.File(), row.line, column.column.ColumnName,
                                      "duplicate id \"" + id + "\" (first on line " + std::to_string(at->second) + ")");
                }
                set.insert(id);
            }
        }
    }
    return ids;
}

void TableChecks::CheckReferences(const SheetTables& tables, const TaskRowChecker::IdSets& ids,
                                  Diagnostics& diagnostics) {
    for (const auto& [name, table] : tables) {
        for (const ColumnLayout& column : table.Layout().columns) {
            if (column.kind != ColumnKind::Reference) {
                continue;
            }
            const auto known = ids.find(column.referencedTable);
            for (const SheetTable::Row& row : table.Rows()) {
                const std::string& id = table.Text(row, column.column.ColumnName);
                // No set at all means that the referenced table has no id column or is not in the
                // schema, and then each reference to it that isn't empty is an error.
                if (!id.empty() && (known == ids.end() || !known->second.contains(id))) {
                    diagnostics.Error(table.File(), row.line, column.column.ColumnName,
                                      "\"" + id + "\" is not the id of any row of " +
                                          std::string(column.referencedTable) + ".csv");
                }
            }
        }
    }
}

void TableChecks::RequireChildren(const SheetTable& parents, const SheetTable& children, std::string_view keyColumn,
                                  Diagnostics& diagnostics) {
    for (const SheetTable::Row& row : parents.Rows()) {
        // The parent table needs a column named id, or Text throws.
        const std::string& id = parents.Text(row, "id");
        if (!id.empty() && SheetTables::ChildrenOf(children, keyColumn, id).empty()) {
            diagnostics.Error(parents.File(), row.line, "id",
                              "\"" + id + "\" has no rows in " + std::string(children.Layout().name) +
                                  ".csv: the table would be empty");
        }
    }
}

} // namespace SheetImporter
