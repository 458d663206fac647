/*
 * Number and vector helpers that work from their arguments alone, except FindFactors, which keeps
 * every result in a static map for the life of the process. The int Mod, RepeatRange,
 * StandardDeviation and FindFactors refuse unusable arguments with std::invalid_argument before
 * they compute anything. The other float helpers mostly let IEEE arithmetic run its course, so a
 * zero divisor in Remap or Inverse shows up as an infinity or NaN in the result.
 */
#include "utility/general/MathUtility.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace Quelt::Utility {

// Map nodes do not move when others are added, so the references FindFactors hands out stay valid
// while the map grows.
std::map<int, std::vector<int>> MathUtility::cachedFactors;

float MathUtility::Remap(float inMin, float inMax, float outMin, float outMax, float value) {
    // Not clamped: mapping 0..10 to 100..200 turns 15 into 250.
    return outMin + (outMax - outMin) * (value - inMin) / (inMax - inMin);
}

int MathUtility::Mod(int value, int mod) {
    if (mod == 0) {
        throw std::invalid_argument("Mod by zero");
    }
    // 64-bit steps: INT_MIN % -1 and value % mod + mod cannot overflow there.
    const std::int64_t m = mod;
    // The first remainder can be negative; adding m and reducing again lifts it. For -1 and 5: -1,
    // then 4, then 4; for 7 and 5: 2, then 7, then 2.
    return static_cast<int>(((value % m) + m) % m);
}

float MathUtility::Mod(float value, float mod) {
    return std::fmod(std::fmod(value, mod) + mod, mod);
}

float MathUtility::RepeatRange(float min, float max, float value) {
    // Written as a negation so that a NaN bound is refused too.
    if (!(max > min)) {
        throw std::invalid_argument("RepeatRange needs max greater than min");
    }
    if (!std::isfinite(value)) {
        return value;
    }
    const float range = max - min;
    // Jump most of the way at once, then finish by single steps (rounding may leave one).
    if (value > max) {
        // With 0..10, 25 drops by one range to 15 here and the loop below brings it to 5, while 20
        // lands on 10 and stays there, as max itself is in range.
        value -= std::floor((value - max) / range) * range;
    } else if (value < min) {
        value += std::floor((min - value) / range) * range;
    }
    // The step limit ends the loop even if range is too small beside value for the subtraction to
    // change it.
    for (int step = 0; value > max && step < 4; ++step) {
        value -= range;
    }
    for (int step = 0; value < min && step < 4; ++step) {
        value += range;
    }
    return value;
}

float MathUtility::Round(float value, int decimalPlaces) {
    const float scale = std::pow(10.0f, static_cast<float>(decimalPlaces));
    return std::nearbyint(value * scale) / scale;
}

float MathUtility::GetWeightedAverage(const std::vector<std::pair<float, float>>& valuesAndWeights) {
    float weightedSum = 0.0f;
    float weightSum = 0.0f;
    for (const auto& [value, weight] : valuesAndWeights) {
        weightedSum += value * weight;
        weightSum += weight;
    }
    return weightSum == 0.0f ? 0.0f : weightedSum / weightSum;
}

float MathUtility::StandardDeviation(const std::vector<float>& values) {
    if (values.empty()) {
        throw std::invalid_argument("StandardDeviation of an empty sequence");
    }
    // Sums are kept in double to limit rounding error over long lists. For 2 and 4: mean 3,
    // squares 2, result 1.
    double mean = 0.0;
    for (const float value : values) {
        mean += value;
    }
    mean /= static_cast<double>(values.size());
    double squares = 0.0;
    for (const float value : values) {
        squares += (value - mean) * (value - mean);
    }
    return static_cast<float>(std::sqrt(squares / static_cast<double>(values.size())));
}

bool MathUtility::AreValuesSimilar(float a, float b, float epsilon) {
    return std::fabs(a - b) <= epsilon;
}

int MathUtility::GreatestCommonDenominator(int a, int b) {
    // When a is smaller, the first pass just swaps the two: 12, 18 becomes 18, 12, then 12, 6,
    // then 6, 0.
    while (b != 0) {
        const int remainder = a % b;
        a = b;
        b = remainder;
    }
    return a;
}

const std::vector<int>& MathUtility::FindFactors(int number) {
    if (number < 1) {
        throw std::invalid_argument("FindFactors needs a positive number");
    }
    if (const auto cached = cachedFactors.find(number); cached != cachedFactors.end()) {
        return cached->second;
    }
    std::vector<int> factors;
    // Divisors come in pairs around the square root, so 12 yields 1, 12, 2, 6, 3, 4 before
    // sorting. The 64-bit product cannot overflow near INT_MAX.
    for (int i = 1; static_cast<std::int64_t>(i) * i <= number; ++i) {
        if (number % i == 0) {
            factors.push_back(i);
            // A square root pairs with itself and must be listed once, as 6 in 36.
            if (number / i != i) {
                factors.push_back(number / i);
            }
        }
    }
    std::sort(factors.begin(), factors.end());
    return cachedFactors.emplace(number, std::move(factors)).first->second;
}

Engine::Vector3 MathUtility::Inverse(Engine::Vector3 vector) {
    return {1.0f / vector.x, 1.0f / vector.y, 1.0f / vector.z};
}

Engine::Vector2 MathUtility::Rotated(Engine::Vector2 vector, float angle) {
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

Engine::Vector3 MathUtility::GetClosestPointOnFiniteLine(Engine::Vector3 point, Engine::Vector3 lineStart,
                                                         Engine::Vector3 lineEnd) {
    const Engine::Vector3 line = lineEnd - lineStart;
    const float length = line.Length();
    // A segment of almost no length gets a zero direction, which avoids dividing by zero and makes
    // lineStart the answer.
    const Engine::Vector3 direction = length > 0.00001f ? line / length : Engine::Vector3::Zero();
    const Engine::Vector3 offset = point - lineStart;
    const float along = offset.x * direction.x + offset.y * direction.y + offset.z * direction.z;
    return lineStart + direction * std::clamp(along, 0.0f, length);
}

} // namespace Quelt::Utility
