/*
 * Converts task categories to and from names and numbers. Both searches run over
 * AllTaskCategories, so a new category needs an entry there as well as a case in the switch.
 */
#include "game/tasks/TaskCategory.hpp"

#include "game/tasks/TaskText.hpp"

namespace Quelt {

std::string_view TaskCategoryName(TaskCategory category) {
    switch (category) {
    case TaskCategory::Easy:
        return "Easy";
    case TaskCategory::Medium:
        return "Medium";
    case TaskCategory::Hard:
        return "Hard";
    case TaskCategory::Ad:
        return "Ad";
    }
    // Reached only by a value that is none of the named categories.
    return "Unknown";
}

std::optional<TaskCategory> TryParseTaskCategoryName(std::string_view name) {
    const std::string_view trimmed = TrimTaskText(name);
    for (const TaskCategory category : AllTaskCategories) {
        if (TaskTextEqualsIgnoreCase(trimmed, TaskCategoryName(category))) {
            return category;
        }
    }
    return std::nullopt;
}

std::optional<TaskCategory> TaskCategoryFromNumber(std::int64_t number) {
    for (const TaskCategory category : AllTaskCategories) {
        // Compared in 64 bits: narrowing 4294967296 to 32 bits would give 0 and pass for Easy.
        if (static_cast<std::int64_t>(category) == number) {
            return category;
        }
    }
    return std::nullopt;
}

} // namespace Quelt
