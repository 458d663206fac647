#include "game/tasks/TaskCategory.hpp"

#include <cctype>

namespace Quelt {

namespace {

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(left[i])) != std::tolower(static_cast<unsigned char>(right[i]))) {
            return false;
        }
    }
    return true;
}

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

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
    return "Unknown";
}

std::optional<TaskCategory> TryParseTaskCategoryName(std::string_view name) {
    const std::string_view trimmed = Trim(name);
    for (const TaskCategory category : AllTaskCategories) {
        if (EqualsIgnoreCase(trimmed, TaskCategoryName(category))) {
            return category;
        }
    }
    return std::nullopt;
}

std::optional<TaskCategory> TaskCategoryFromNumber(std::int64_t number) {
    for (const TaskCategory category : AllTaskCategories) {
        if (static_cast<std::int64_t>(category) == number) {
            return category;
        }
    }
    return std::nullopt;
}

} // namespace Quelt
