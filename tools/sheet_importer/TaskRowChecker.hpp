#pragma once

#include "Diagnostics.hpp"
#include "SheetTable.hpp"

#include <map>
#include <set>
#include <string>

namespace SheetImporter {

// Checks the task rows: a known kind, a category that names one, and parameters of the kind's
// shape whose ids name existing items. A target of 0 (a count, gain, amount or degree level)
// is warned about: such a task is complete as soon as it is offered.
class TaskRowChecker {
public:
    // Ids per table name ("foods", "stats", ...).
    using IdSets = std::map<std::string, std::set<std::string>, std::less<>>;

    static void Check(const SheetTable& tasks, const IdSets& ids, Diagnostics& diagnostics);
};

} // namespace SheetImporter
