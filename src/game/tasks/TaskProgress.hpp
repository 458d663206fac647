#pragma once

namespace Quelt {

// The progress ratio of a task. A target of 0 (or below) is met from the start: the ratio is 1
// rather than a division by zero.
inline float TaskProgressRatio(double current, double required) {
    if (!(required > 0.0)) {
        return 1.0f;
    }
    return static_cast<float>(current / required);
}

inline float TaskProgressRatio(int current, int required) {
    if (required <= 0) {
        return 1.0f;
    }
    return static_cast<float>(current) / static_cast<float>(required);
}

inline float TaskCompletedRatio(bool completed) {
    return completed ? 1.0f : 0.0f;
}

} // namespace Quelt
