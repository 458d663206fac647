#pragma once

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

// Integer and float helpers of the rules: stored values come from saves and data rows that may
// be damaged, so sums saturate instead of overflowing and float-to-int conversions clamp
// instead of leaving the integer range.
namespace Quelt::SafeArithmetic {

inline int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

inline int SaturatingAdd(int a, int b) {
    return ClampToInt(static_cast<std::int64_t>(a) + b);
}

inline int SaturatingSubtract(int a, int b) {
    return ClampToInt(static_cast<std::int64_t>(a) - b);
}

inline std::int64_t SaturatingAdd64(std::int64_t a, std::int64_t b) {
    if (b > 0 && a > INT64_MAX - b) {
        return INT64_MAX;
    }
    if (b < 0 && a < INT64_MIN - b) {
        return INT64_MIN;
    }
    return a + b;
}

// The integer part of a finite value, clamped to the int range; NaN gives 0.
inline int TruncateToInt(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0) {
        return INT_MAX;
    }
    if (value <= -2147483648.0) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

// To the nearest integer, halves to the even neighbour, clamped to the int range.
inline int RoundHalfToEvenToInt(float value) {
    return TruncateToInt(std::nearbyint(static_cast<double>(value)));
}

// a and b are nearly the same float: their difference is below a millionth of the larger
// magnitude, or below eight times the smallest positive float.
inline bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

} // namespace Quelt::SafeArithmetic
