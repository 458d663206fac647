#pragma once

#include <limits>

namespace Quelt {

// Whether a level (counted from 1) stands at or past the last row of its table. The level
// look-ups clamp, so past the last row a level and the next one read the very same row; below
// level 1 the next upgrade still buys the first row.
template <typename RowAt> bool IsAtLastLevelRow(int level, RowAt rowAt) {
    if (level < 1) {
        return false;
    }
    return level == std::numeric_limits<int>::max() || &rowAt(level) == &rowAt(level + 1);
}

} // namespace Quelt
