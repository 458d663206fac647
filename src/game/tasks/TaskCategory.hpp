#pragma once

#include <cstdint>

namespace Quelt {

// Stored as its number in saves.
enum class TaskCategory : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Ad = 3 };

} // namespace Quelt
