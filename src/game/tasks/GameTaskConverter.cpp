/*
 * Converts offered tasks to JSON and back, singly or as a list. The common fields are handled
 * here, while the rule's own record goes through TaskImplementationConverter, which needs the
 * Gameplay object to rebuild it. Reading checks fields one after another, and the first that does
 * not fit ends the read with an error.
 */
#include "game/tasks/GameTaskConverter.hpp"

#include "engine/json/JsonNumberText.hpp"
#include "game/tasks/TaskImplementationConverter.hpp"
#include "game/tasks/TaskRecordFields.hpp"

namespace Quelt {

Engine::JsonValue GameTaskConverter::Write(const GameTask& task) {
    Engine::JsonObject record;
    record.Set("ID", task.ID());
    record.Set("LifeGamesReward", task.LifeGamesReward());
    record.Set("Description", task.Description());
    record.Set("Category", static_cast<std::int32_t>(task.Category()));
    record.Set("Claimed", task.Claimed);
    record.Set("Completed", task.Completed());
    record.Set("Progress", task.Progress());
    record.Set("taskImplementation", TaskImplementationConverter::Write(task.TaskImplementation()));
    return record;
}

TaskCategory GameTaskConverter::ReadCategory(const Engine::JsonValue& value) {
    // Names are tried first, and a text that is no name can still pass as digits: an integer and
    // the same integer in quotes give the same category.
    if (value.IsString()) {
        if (const auto named = TryParseTaskCategoryName(value.AsString())) {
            return *named;
        }
    }
    const bool digits =
        value.IsInteger() || (value.IsString() && Engine::JsonNumberText::IsIntegerLiteral(value.AsString()));
    if (digits) {
        try {
            if (const auto numbered = TaskCategoryFromNumber(value.ToInteger<std::int64_t>())) {
                return *numbered;
            }
        } catch (const Engine::JsonError&) {
            // Beyond 64 bits: no category either, reported below.
        }
    }
    // Reached by unknown names, numbers without a category and values of other kinds. Fail must
    // not return, as there is no category to give back.
    TaskRecordFields::Fail("Not a task category: " + value.Dump());
}

std::shared_ptr<GameTask> GameTaskConverter::Read(const Engine::JsonValue& record, Gameplay& gameplay) {
    const std::string id = TaskRecordFields::Text(record, "ID");
    const std::int32_t reward = TaskRecordFields::Integer(record, "LifeGamesReward");
    const std::string description = TaskRecordFields::Text(record, "Description");
    const TaskCategory category = ReadCategory(TaskRecordFields::Member(record, "Category"));
    // Rebuilding the rule may already subscribe it to game events, so an unfinished task counts
    // from here on.
    std::unique_ptr<ITaskImplementation> implementation =
        TaskImplementationConverter::Read(TaskRecordFields::Member(record, "taskImplementation"), gameplay);
    auto task = std::make_shared<GameTask>(id, reward, description, category, std::move(implementation));
    // A record without the flag is an unclaimed task rather than a lost one.
    if (record.FindIgnoreCase("Claimed") != nullptr) {
        task->Claimed = TaskRecordFields::Boolean(record, "Claimed");
    }
    return task;
}

Engine::JsonValue GameTaskConverter::WriteList(const std::vector<std::shared_ptr<GameTask>>& tasks) {
    Engine::JsonArray array;
    for (const auto& task : tasks) {
        // Empty entries are skipped, so the saved array can be shorter than the list.
        if (task) {
            array.Append(Write(*task));
        }
    }
    return array;
}

std::vector<std::shared_ptr<GameTask>> GameTaskConverter::ReadList(const Engine::JsonValue& array, Gameplay& gameplay) {
    if (!array.IsArray()) {
        TaskRecordFields::Fail("The task list must be a JSON array, not " +
                               std::string(Engine::ToString(array.Kind())));
    }
    std::vector<std::shared_ptr<GameTask>> tasks;
    for (const Engine::JsonValue& record : array.AsArray()) {
        // An error leaves the loop at once and discards the tasks read so far; an empty array
        // gives an empty list.
        tasks.push_back(Read(record, gameplay));
    }
    return tasks;
}

} // namespace Quelt
