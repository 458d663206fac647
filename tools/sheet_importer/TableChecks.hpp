#pragma once

#include "Diagnostics.hpp"
#include "SheetTables.hpp"
#include "TaskRowChecker.hpp"

#include <string_view>

namespace SheetImporter {

// Checks between tables, after each table's own cells were checked.
class TableChecks {
public:
    // The ids of every table with an id column; a repeated id is an error on its second row.
    static TaskRowChecker::IdSets CollectIds(const SheetTables& tables, Diagnostics& diagnostics);
    // Every reference column names an id that its table has.
    static void CheckReferences(const SheetTables& tables, const TaskRowChecker::IdSets& ids, Diagnostics& diagnostics);
    // Every parent has at least one row in a step table: a look-up in an empty one has no answer.
    static void RequireChildren(const SheetTable& parents, const SheetTable& children, std::string_view keyColumn,
                                Diagnostics& diagnostics);
};

} // namespace SheetImporter
