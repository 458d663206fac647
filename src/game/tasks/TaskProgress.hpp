#pragma once

#include <cmath>
#include <limits>

namespace Quelt {

// The progress ratio of a task. A target of 0 (or below) is met from the start: the ratio is 1
// rather than a division by zero. Ratios beyond what a float holds (counts of any size) are cut
// to the float range, so the conversion stays defined.
inline float TaskProgressRatio(double current, double required) {
    if (!(required > 0.0)) {
        return 1.0f;
    }
    const double ratio = current / required;
    if (std::isnan(ratio)) {
        return current >= required ? 1.0f : 0.0f;
    }
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(ratio > largest ? largest : ratio < -largest ? -largest : ratio);
}

inline float TaskProgressRatio(int current, int required) {
    return TaskProgressRatio(static_cast<double>(current), static_cast<double>(required));
}

inline float TaskCompletedRatio(bool completed) {
    return completed ? 1.0f : 0.0f;
}

} // namespace Quelt
