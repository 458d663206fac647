/*
 * Turns task rows into task templates. GetTasksDefinitions passes each row to CreateDefinition,
 * which parses the category and parameters and lets CreateKind choose the description and factory
 * by type word. Parameters and item IDs are resolved while the template is built, so a bad row
 * fails then and not when a task is made from it. Factories hold plain pointers to the rules
 * object and to the items they need, so these must outlive the templates.
 */
#include "game/tasks/TaskDefinitionsBuilder.hpp"

#include "engine/log/Log.hpp"
#include "game/tasks/BuyDumbbellTaskImpl.hpp"
#include "game/tasks/BuyTransportTaskImpl.hpp"
#include "game/tasks/BuyXBooksTaskImpl.hpp"
#include "game/tasks/BuyXSharesTaskImpl.hpp"
#include "game/tasks/DepositXMoneyTaskImpl.hpp"
#include "game/tasks/EatXFoodTaskImpl.hpp"
#include "game/tasks/GetDegreeTaskImpl.hpp"
#include "game/tasks/GetXStatTaskImpl.hpp"
#include "game/tasks/GetXTotalBusinessLocationsImpl.hpp"
#include "game/tasks/GetXTotalEmployeesImpl.hpp"
#include "game/tasks/ReadXBooksTaskImpl.hpp"
#include "game/tasks/StartBusinessTaskImpl.hpp"
#include "game/tasks/TaskParameters.hpp"
#include "game/tasks/TaskStats.hpp"
#include "game/tasks/UpgradeBedTaskImpl.hpp"
#include "game/tasks/UpgradeFridgeTaskImpl.hpp"
#include "game/tasks/WatchAdTaskImpl.hpp"
#include "game/tasks/WorkXTimesTaskImpl.hpp"

#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace Quelt {

namespace {

using Factory = GameTaskDefinition::ImplementationFactory;

// Carries the two parts of a template that depend on its kind; the type word, reward and category
// come from the row.
struct KindTemplate {
    std::string description;
    Factory factory;
};

// Turns a null lookup result into an exception naming the item and its ID, so callers can take the
// address of the returned reference without testing it.
template <class Item> const Item& RequireItem(const Item* item, std::string_view what, std::string_view id) {
    if (item == nullptr) {
        throw std::runtime_error("No " + std::string(what) + " with ID: " + std::string(id));
    }
    return *item;
}

// The description and factory of one row's kind; the type word selects it.
KindTemplate CreateKind(const std::string& type, const TaskParameters& parameters,
                        const GameConfiguration& configuration, Gameplay& gameplay) {
    // The lambdas copy this pointer, not the rules object, and use it whenever a task is made,
    // after this function has returned.
    Gameplay* rules = &gameplay;
    if (type == WorkXTimesTaskImpl::TypeWord) {
        const int count = parameters.Integer(0);
        return {fmt::format("Work {0} times", count),
                [rules, count] { return std::make_unique<WorkXTimesTaskImpl>(*rules, count); }};
    }
    if (type == UpgradeBedTaskImpl::TypeWord) {
        return {"Upgrade your bed", [rules] { return std::make_unique<UpgradeBedTaskImpl>(*rules); }};
    }
    if (type == UpgradeFridgeTaskImpl::TypeWord) {
        return {"Upgrade your fridge", [rules] { return std::make_unique<UpgradeFridgeTaskImpl>(*rules); }};
    }
    if (type == BuyDumbbellTaskImpl::TypeWord) {
        return {"Buy a Dumbbell", [rules] { return std::make_unique<BuyDumbbellTaskImpl>(*rules); }};
    }
    if (type == StartBusinessTaskImpl::TypeWord) {
        const Business* business =
            &RequireItem(configuration.FindBusiness(parameters.Text(0)), "business", parameters.Text(0));
        return {"Start a " + business->Name(),
                [rules, business] { return std::make_unique<StartBusinessTaskImpl>(*rules, *business); }};
    }
    if (type == EatXFoodTaskImpl::TypeWord) {
        const Food* food = &RequireItem(configuration.FindFood(parameters.Text(0)), "food", parameters.Text(0));
        // Parameter 0 is the item and parameter 1 the count. For a food named Banana, 3 gives "Eat
        // 3 Bananas" and 1 gives "Eat a Banana"; 0 also takes the plural form.
        const int count = parameters.Integer(1);
        return {count != 1 ? fmt::format("Eat {0} {1}s", count, food->Name) : "Eat a " + food->Name,
                [rules, food, count] { return std::make_unique<EatXFoodTaskImpl>(*rules, *food, count); }};
    }
    if (type == DepositXMoneyTaskImpl::TypeWord) {
        // Only the text is rounded: 2.5 is shown as 3, where the format alone would give 2, and
        // the task still receives 2.5.
        const double amount = parameters.Amount(0);
        // Rounded half away from zero, as the whole-number format shows it.
        return {fmt::format("Deposit {0:.0f} dollars in Bank", std::round(amount)),
                [rules, amount] { return std::make_unique<DepositXMoneyTaskImpl>(*rules, amount); }};
    }
    if (type == GetXStatTaskImpl::TypeWord) {
        // Uses the same helper as GetXStatTaskImpl::Deserialize, so new and restored tasks resolve
        // a stat ID in the same way.
        const CharacterStat* stat = &RequireItem(FindGameplayStat(gameplay, configuration, parameters.Text(0)),
                                                 "character stat", parameters.Text(0));
        const int gain = parameters.Integer(1);
        return {fmt::format("Get {0} {1}", gain, stat->Name),
                [rules, stat, gain] { return std::make_unique<GetXStatTaskImpl>(*rules, *stat, gain); }};
    }
    if (type == BuyXSharesTaskImpl::TypeWord) {
        const Stock* stock = &RequireItem(configuration.FindStock(parameters.Text(0)), "stock", parameters.Text(0));
        const int count = parameters.Integer(1);
        return {count != 1 ? fmt::format("Buy {0} shares of {1}", count, stock->Name) : "Buy 1 share of " + stock->Name,
                [rules, stock, count] {
                    // The row gives a plain int, which is widened here because the task takes its
                    // share count as a BigInteger.
                    return std::make_unique<BuyXSharesTaskImpl>(*rules, *stock, Engine::BigInteger(count));
                }};
    }
    if (type == BuyXBooksTaskImpl::TypeWord) {
        const Book* book = &RequireItem(configuration.FindBook(parameters.Text(0)), "book", parameters.Text(0));
        const int count = parameters.Integer(1);
        return {count != 1 ? fmt::format("Buy {0} x {1}", count, book->Name) : "Buy a " + book->Name,
                [rules, book, count] { return std::make_unique<BuyXBooksTaskImpl>(*rules, *book, count); }};
    }
    if (type == ReadXBooksTaskImpl::TypeWord) {
        const int count = parameters.Integer(0);
        return {count != 1 ? fmt::format("Read {0} Books", count) : std::string("Read a Book"),
                [rules, count] { return std::make_unique<ReadXBooksTaskImpl>(*rules, count); }};
    }
    if (type == BuyTransportTaskImpl::TypeWord) {
        const Transport* transport =
            &RequireItem(configuration.FindTransport(parameters.Text(0)), "transport", parameters.Text(0));
        return {"Buy a " + transport->Name,
                [rules, transport] { return std::make_unique<BuyTransportTaskImpl>(*rules, *transport); }};
    }
    if (type == GetDegreeTaskImpl::TypeWord) {
        const Education* education =
            &RequireItem(configuration.FindEducation(parameters.Text(0)), "education", parameters.Text(0));
        // The same level picks the degree title for the description and sets the task's goal, so
        // the two agree.
        const int level = parameters.Integer(1);
        return {"Get a " + configuration.GetEducationDegreeTitle(level) + " in " + education->Name,
                [rules, education, level] { return std::make_unique<GetDegreeTaskImpl>(*rules, *education, level); }};
    }
    if (type == GetXTotalEmployeesImpl::TypeWord) {
        const int count = parameters.Integer(0);
        return {fmt::format("Get {0} total employees", count),
                [rules, count] { return std::make_unique<GetXTotalEmployeesImpl>(*rules, count); }};
    }
    if (type == GetXTotalBusinessLocationsImpl::TypeWord) {
        const int count = parameters.Integer(0);
        return {fmt::format("Get {0} total business locations", count),
                [rules, count] { return std::make_unique<GetXTotalBusinessLocationsImpl>(*rules, count); }};
    }
    // This kind uses neither the parameters nor the rules object, hence the empty capture.
    if (type == WatchAdTaskImpl::TypeWord) {
        return {"Watch AD", [] { return std::make_unique<WatchAdTaskImpl>(); }};
    }
    // Type words are compared exactly, so one with different letter case or added spaces also ends
    // here, although a category name written that way is accepted.
    throw std::runtime_error("Task type: " + type + " is not implemented");
}

} // namespace

std::shared_ptr<const GameTaskDefinition>
TaskDefinitionsBuilder::CreateDefinition(const SheetsData::TaskData& row, const GameConfiguration& configuration,
                                         Gameplay& gameplay) {
    // Parsed first, so a row with an unknown category fails before its parameters are read.
    const std::optional<TaskCategory> category = TryParseTaskCategoryName(row.category);
    if (!category) {
        throw std::runtime_error("Task category: " + row.category + " is not a task category");
    }
    const TaskParameters parameters(row.parameters);
    // Not const, so that the description and factory can be moved into the template below.
    KindTemplate kind = CreateKind(row.type, parameters, configuration, gameplay);
    return std::make_shared<const GameTaskDefinition>(row.type, row.lifeCrystalsReward, std::move(kind.description),
                                                      *category, std::move(kind.factory));
}

std::vector<std::shared_ptr<const GameTaskDefinition>>
TaskDefinitionsBuilder::GetTasksDefinitions(const std::vector<SheetsData::TaskData>& rows,
                                            const GameConfiguration& configuration, Gameplay& gameplay) {
    std::vector<std::shared_ptr<const GameTaskDefinition>> definitions;
    // An upper limit, since skipped rows leave the result shorter.
    definitions.reserve(rows.size());
    for (const SheetsData::TaskData& row : rows) {
        // The try stands inside the loop so that a bad row costs only itself: if the second of
        // three rows fails, the result holds the first and the third.
        try {
            definitions.push_back(CreateDefinition(row, configuration, gameplay));
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
            Engine::Log::Error("Error creating task definition for task - type: " + row.type +
                               "  parameter: " + row.parameters);
        }
    }
    // After a skipped row, positions here no longer match row positions, so a row's index must not
    // be used to find its template.
    return definitions;
}

} // namespace Quelt
