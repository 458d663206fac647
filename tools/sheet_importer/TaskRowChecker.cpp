/*
 * Checks each task row in turn: its category, its type, the number of its parameters and then each
 * parameter by itself. The type is looked up in a fixed list of kinds, and the kind found there
 * decides how the pieces of the "parameters" cell are read, by position. A piece is either an id
 * looked up in the caller's id sets or a number. Findings go to the diagnostics object and
 * checking goes on with the next row, so one run can report problems in many rows.
 */
#include "TaskRowChecker.hpp"

#include "CellParsers.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

namespace SheetImporter {
namespace {

// Count, BigCount and Amount are numbers, each with its own parser in Check; the others are ids of
// rows in the table that TableOf names. A new id parameter needs a case there, or it would be
// parsed as an amount.
enum class Parameter { Count, BigCount, Amount, Business, Food, Stat, Stock, Book, Transport, Education };

// The order of parameters is the order of the pieces in the cell: eat_x_food takes the food id
// first, then the count.
struct TaskKind {
    std::string_view type;
    std::vector<Parameter> parameters;
};

const std::vector<TaskKind>& Kinds() {
    using P = Parameter;
    // Built once and returned by reference, so the separate Kinds() calls in Check yield iterators
    // into the same vector.
    static const std::vector<TaskKind> kinds{
        {"work_x_times", {P::Count}},
        {"upgrade_bed", {}},
        {"upgrade_fridge", {}},
        {"buy_dumbbell", {}},
        {"start_business", {P::Business}},
        {"eat_x_food", {P::Food, P::Count}},
        {"deposit_x_money", {P::Amount}},
        {"get_x_stat", {P::Stat, P::Count}},
        {"buy_x_shares", {P::Stock, P::BigCount}},
        {"buy_x_books", {P::Book, P::Count}},
        {"read_x_books", {P::Count}},
        {"buy_transport", {P::Transport}},
        {"get_degree", {P::Education, P::Count}},
        {"get_x_total_employees", {P::Count}},
        {"get_x_total_business_locations", {P::Count}},
        {"watch_ad", {}},
    };
    return kinds;
}

// Returns null for the numeric parameters, which is how Check tells a number from an id. The names
// must match the keys of IdSets.
const char* TableOf(Parameter parameter) {
    switch (parameter) {
    case Parameter::Business:
        return "businesses";
    case Parameter::Food:
        return "foods";
    case Parameter::Stat:
        return "stats";
    case Parameter::Stock:
        return "stocks";
    case Parameter::Book:
        return "books";
    case Parameter::Transport:
        return "transports";
    case Parameter::Education:
        return "educations";
    default:
        return nullptr;
    }
}

// Empty pieces are dropped: "a;;b;" gives "a" and "b", and an empty cell gives no pieces, which
// suits kinds without parameters. Spaces are kept, so users of a piece have to trim it.
std::vector<std::string> SplitParameters(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        // When no separator is left, end is text.size(), so this steps past it and ends the loop.
        start = end + 1;
    }
    return pieces;
}

// Takes a copy to lower it in place, so case does not matter. The unsigned char keeps std::tolower
// defined for non-ASCII bytes.
bool IsCategory(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text == "easy" || text == "medium" || text == "hard" || text == "ad";
}

// Looks at digits only and never converts, so the number's size has no limit; a sign or a decimal
// point fails.
bool IsWholeNumberText(std::string_view text) {
    text = CellParsers::Trim(text);
    if (text.empty()) {
        return false;
    }
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Also true for blank text, so call it only after IsWholeNumberText has passed. "000" is zero,
// "010" is not.
bool IsZeroText(std::string_view text) {
    text = CellParsers::Trim(text);
    return text.find_first_not_of('0') == std::string_view::npos;
}

} // namespace

void TaskRowChecker::Check(const SheetTable& tasks, const IdSets& ids, Diagnostics& diagnostics) {
    for (const SheetTable::Row& row : tasks.Rows()) {
        const std::string& type = tasks.Text(row, "type");
        if (!IsCategory(tasks.Text(row, "category"))) {
            diagnostics.Error(tasks.File(), row.line, "category",
                              "\"" + tasks.Text(row, "category") +
                                  "\" is not a task category (Easy, Medium, Hard or Ad)");
        }
        const auto kind =
            std::find_if(Kinds().begin(), Kinds().end(), [&](const TaskKind& k) { return k.type == type; });
        if (kind == Kinds().end()) {
            diagnostics.Error(tasks.File(), row.line, "type", "\"" + type + "\" is not a task kind");
            // Without a kind there is no parameter list to compare with. A bad category does not
            // stop the row, so both errors can appear for it.
            continue;
        }
        const std::vector<std::string> pieces = SplitParameters(tasks.Text(row, "parameters"));
        // The loop below indexes the kind's parameters by piece, so the counts must agree first.
        // For eat_x_food, a cell with one piece is reported as 1 against 2.
        if (pieces.size() != kind->parameters.size()) {
            diagnostics.Error(tasks.File(), row.line, "parameters",
                              type + " takes " + std::to_string(kind->parameters.size()) + " parameters, the row has " +
                                  std::to_string(pieces.size()));
            continue;
        }
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            const std::string& piece = pieces[p];
            const Parameter parameter = kind->parameters[p];
            if (const char* table = TableOf(parameter)) {
                const auto known = ids.find(table);
                // A table absent from the id sets counts as an unknown id and is an error too.
                if (known == ids.end() || !known->second.contains(std::string(CellParsers::Trim(piece)))) {
                    diagnostics.Error(tasks.File(), row.line, "parameters",
                                      "\"" + piece + "\" is not the id of any row of " + table);
                }
                continue;
            }
            bool parses = false;
            bool zero = false;
            if (parameter == Parameter::Count) {
                const auto count = CellParsers::ParseInt(piece);
                parses = count.has_value();
                // The parses test comes first so that an empty result is not dereferenced.
                zero = parses && *count == 0;
            } else if (parameter == Parameter::BigCount) {
                parses = IsWholeNumberText(piece);
                zero = parses && IsZeroText(piece);
            } else {
                const auto amount = CellParsers::ParseAmount(piece);
                parses = amount.has_value();
                zero = parses && *amount == 0.0;
            }
            if (!parses) {
                diagnostics.Error(tasks.File(), row.line, "parameters", "\"" + piece + "\" is not a number");
            } else if (zero) {
                diagnostics.Warning(tasks.File(), row.line, "parameters",
                                    "the target of this " + type + " task is 0, so it is complete at once");
            }
        }
    }
}

} // namespace SheetImporter
