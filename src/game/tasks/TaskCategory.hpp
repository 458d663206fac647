#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quelt {

// Stored as its number in saves.
enum class TaskCategory : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Ad = 3 };

inline constexpr std::array<TaskCategory, 4> AllTaskCategories{TaskCategory::Easy, TaskCategory::Medium,
                                                               TaskCategory::Hard, TaskCategory::Ad};

// "Easy", "Medium", "Hard" or "Ad".
std::string_view TaskCategoryName(TaskCategory category);
// A category by its name in any letter case, white space around it allowed; none for anything else
// (numbers included: a task row names its category).
std::optional<TaskCategory> TryParseTaskCategoryName(std::string_view name);
// The category stored as that number; none for a number that names no category.
std::optional<TaskCategory> TaskCategoryFromNumber(std::int64_t number);

} // namespace Quelt
