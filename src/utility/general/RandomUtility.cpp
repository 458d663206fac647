/*
 * Makes weighted picks and random points from the engine's global random source. Each weighted
 * pick separates the draw from the lookup, so the lookup gives the same index for the same weights
 * and draw. GetIndexForDraw takes a draw on the scale of the weights' sum, PickWeightedIndex one
 * between 0 and 1.
 */
#include "utility/general/RandomUtility.hpp"

namespace Utility {

std::size_t RandomUtility::PickWeightedIndex(const std::vector<float>& weights, float unitDraw) {
    float total = 0.0f;
    for (const float weight : weights) {
        total += weight;
    }
    float runningSum = 0.0f;
    // The last index needs no test: it takes whatever the others leave, even if rounding keeps the
    // sum short. With weights 1 and 3, a draw of 0.25 gives index 0 and 0.3 gives 1.
    for (std::size_t i = 0; i + 1 < weights.size(); ++i) {
        runningSum += weights[i];
        if (unitDraw <= runningSum / total) {
            return i;
        }
    }
    return weights.size() - 1;
}

int RandomUtility::GetRandomIndex(const std::vector<float>& weights) {
    float total = 0.0f;
    for (const float weight : weights) {
        total += weight;
    }
    return GetIndexForDraw(weights, Source().Range(0.0f, total));
}

int RandomUtility::GetIndexForDraw(const std::vector<float>& weights, float draw) {
    if (weights.empty()) {
        throw std::invalid_argument("Collection cannot be empty");
    }
    float runningSum = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        runningSum += weights[i];
        // The strict comparison keeps a leading zero weight from being picked on a draw of 0.
        if (runningSum > draw) {
            return static_cast<int>(i);
        }
    }
    // A draw of exactly the total passes every running sum.
    return static_cast<int>(weights.size() - 1);
}

Engine::Vector2 RandomUtility::GetRandomPointInsideRect(const Engine::Rect& rect) {
    const float x = Source().Range(rect.x, rect.x + rect.width);
    const float y = Source().Range(rect.y, rect.y + rect.height);
    return {x, y};
}

Engine::Vector3 RandomUtility::GetRandomPointInsideBounds(const Engine::Bounds& bounds) {
    return GetRandomVectorFromRange(bounds.Min(), bounds.Max());
}

Engine::Vector3 RandomUtility::GetRandomVectorFromRange(Engine::Vector3 min, Engine::Vector3 max) {
    const float x = Source().Range(min.x, max.x);
    const float y = Source().Range(min.y, max.y);
    const float z = Source().Range(min.z, max.z);
    return {x, y, z};
}

} // namespace Utility
