#pragma once

#include "engine/math/Bounds.hpp"
#include "engine/math/RandomSource.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/math/Vector3.hpp"

#include <iterator>
#include <ranges>
#include <stdexcept>
#include <vector>

namespace Utility {

// Chance helpers over the engine's global random source.
class RandomUtility {
public:
    // An element at a uniformly drawn index; an empty collection throws std::invalid_argument.
    template <std::ranges::forward_range Range>
    static const std::ranges::range_value_t<Range>& RandomElement(const Range& collection) {
        const auto count = std::ranges::distance(collection);
        if (count == 0) {
            throw std::invalid_argument("Collection cannot be empty");
        }
        const int index = Source().Range(0, static_cast<int>(count));
        return *std::ranges::next(std::ranges::begin(collection), index);
    }

    template <typename T>
    static const T& RandomElementWeighted(const std::vector<T>& list, const std::vector<float>& weights) {
        if (list.size() != weights.size()) {
            throw std::invalid_argument("Amount of weights must be equal to amount of elements in collection");
        }
        if (list.empty()) {
            throw std::invalid_argument("Collection cannot be empty");
        }
        return list[PickWeightedIndex(weights, Source().Value())];
    }

    template <typename T, typename GetWeight>
    static const T& RandomElementWeighted(const std::vector<T>& list, GetWeight getWeight) {
        std::vector<float> weights;
        weights.reserve(list.size());
        for (const T& element : list) {
            weights.push_back(getWeight(element));
        }
        return RandomElementWeighted(list, weights);
    }

    // The index picked by a unit draw: the first i (below the last) with draw <= running sum / total,
    // otherwise the last index. Separate so that the thresholds can be checked draw by draw.
    static std::size_t PickWeightedIndex(const std::vector<float>& weights, float unitDraw);

    // The first index whose running sum exceeds a draw in [0, total]; a draw equal to the total
    // gives the last index. No weights throw std::invalid_argument.
    static int GetRandomIndex(const std::vector<float>& weights);
    static int GetIndexForDraw(const std::vector<float>& weights, float draw);

    static Engine::Vector2 GetRandomPointInsideRect(const Engine::Rect& rect);
    static Engine::Vector3 GetRandomPointInsideBounds(const Engine::Bounds& bounds);
    static Engine::Vector3 GetRandomVectorFromRange(Engine::Vector3 min, Engine::Vector3 max);

private:
    static Engine::RandomSource& Source() { return Engine::RandomSource::Global(); }
};

} // namespace Utility
