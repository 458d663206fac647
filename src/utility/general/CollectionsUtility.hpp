#pragma once

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace Utility {

// Small generic operations on sequences. Operations that step from a current item find it
// by its first equal element; "the empty value" is the element type's value-initialised one
// (0, false, a null pointer, an empty text).
class CollectionsUtility {
public:
    template <std::ranges::input_range Range> using ElementOf = std::ranges::range_value_t<Range>;

    // The item after `curentItem`, the first after the last; an absent item gives the first.
    template <std::ranges::input_range Range>
    static ElementOf<Range> GetNextItemLooped(const Range& collection, const ElementOf<Range>& curentItem) {
        const auto items = ToVector(collection);
        RequireNotEmpty(items);
        const auto index = IndexOf(items, curentItem);
        return items[static_cast<std::size_t>((index + 1) % static_cast<std::ptrdiff_t>(items.size()))];
    }

    // The item before `curentItem`, the last before the first; an absent item gives the last.
    template <std::ranges::input_range Range>
    static ElementOf<Range> GetPreviousItemLooped(const Range& collection, const ElementOf<Range>& curentItem) {
        const auto items = ToVector(collection);
        RequireNotEmpty(items);
        const auto count = static_cast<std::ptrdiff_t>(items.size());
        const auto index = std::max<std::ptrdiff_t>(IndexOf(items, curentItem), 0);
        return items[static_cast<std::size_t>((count + index - 1) % count)];
    }

    // The item after `curentItem`; the empty value after the last; an absent item gives the first.
    template <std::ranges::input_range Range>
    static ElementOf<Range> GetNextItem(const Range& collection, const ElementOf<Range>& curentItem) {
        const auto items = ToVector(collection);
        return ItemAt(items, IndexOf(items, curentItem) + 1);
    }

    // The item before `curentItem`; the empty value before the first and for an absent item.
    template <std::ranges::input_range Range>
    static ElementOf<Range> GetPreviousItem(const Range& collection, const ElementOf<Range>& curentItem) {
        const auto items = ToVector(collection);
        const auto index = IndexOf(items, curentItem);
        return index < 0 ? ElementOf<Range>{} : ItemAt(items, index - 1);
    }

    // The item after `curentItem`, staying on the last; an absent item gives the empty value.
    template <std::ranges::input_range Range>
    static ElementOf<Range> GetNextItemClamped(const Range& collection, const ElementOf<Range>& curentItem) {
        const auto items = ToVector(collection);
        const auto index = IndexOf(items, curentItem);
        if (index < 0) {
            return {};
        }
        return items[static_cast<std::size_t>(std::min<std::ptrdiff_t>(index + 1, std::ssize(items) - 1))];
    }

    // The item before `curentItem`, staying on the first; an absent item gives the empty value.
    template <std::ranges::input_range Range>
    static ElementOf<Range> GetPreviousItemClamped(const Range& collection, const ElementOf<Range>& curentItem) {
        const auto items = ToVector(collection);
        const auto index = IndexOf(items, curentItem);
        if (index < 0) {
            return {};
        }
        return items[static_cast<std::size_t>(std::max<std::ptrdiff_t>(index - 1, 0))];
    }

    // For each distinct key the first element that has it, in order of the keys' first appearance.
    // Collected at the call (the callers iterate the result once, straight away).
    template <std::ranges::input_range Range, typename KeySelector>
    static std::vector<ElementOf<Range>> DistinctBy(const Range& enumerable, KeySelector keySelector) {
        using Key = std::decay_t<std::invoke_result_t<KeySelector, const ElementOf<Range>&>>;
        std::vector<Key> seenKeys;
        std::vector<ElementOf<Range>> result;
        for (const auto& element : enumerable) {
            Key key = keySelector(element);
            if (std::find(seenKeys.begin(), seenKeys.end(), key) == seenKeys.end()) {
                seenKeys.push_back(std::move(key));
                result.push_back(element);
            }
        }
        return result;
    }

    // The elements that differ from `item`, each distinct value once, in order of first appearance.
    template <std::ranges::input_range Range>
    static std::vector<ElementOf<Range>> Except(const Range& enumarable, const ElementOf<Range>& item) {
        std::vector<ElementOf<Range>> result;
        for (const auto& element : enumarable) {
            if (!(element == item) && std::find(result.begin(), result.end(), element) == result.end()) {
                result.push_back(element);
            }
        }
        return result;
    }

    // True for an absent or empty sequence.
    template <std::ranges::input_range Range> static bool IsNullOrEmpty(const Range* source) {
        return source == nullptr || std::ranges::begin(*source) == std::ranges::end(*source);
    }

    // The first element with the smallest order value; the empty value when no value is below the largest float.
    template <std::ranges::input_range Range, typename OrderValue>
    static ElementOf<Range> MinBy(const Range& enumerable, OrderValue getOrderValue) {
        ElementOf<Range> best{};
        float bestValue = FLT_MAX;
        for (const auto& element : enumerable) {
            const float value = getOrderValue(element);
            if (value < bestValue) {
                bestValue = value;
                best = element;
            }
        }
        return best;
    }

    // The first element with the largest order value (float or double values).
    template <std::ranges::input_range Range, typename OrderValue>
    static ElementOf<Range> MaxBy(const Range& enumerable, OrderValue getOrderValue) {
        using Value = std::invoke_result_t<OrderValue, const ElementOf<Range>&>;
        using Order = std::conditional_t<std::is_same_v<std::decay_t<Value>, double>, double, float>;
        ElementOf<Range> best{};
        Order bestValue = std::is_same_v<Order, double> ? -DBL_MAX : -FLT_MAX;
        for (const auto& element : enumerable) {
            const Order value = getOrderValue(element);
            if (value > bestValue) {
                bestValue = value;
                best = element;
            }
        }
        return best;
    }

    template <std::ranges::input_range Range, typename Predicate>
    static bool None(const Range& collection, Predicate predicate) {
        return std::ranges::none_of(collection, predicate);
    }

    template <typename Set, std::ranges::input_range Range> static void AddRange(Set& hashSet, const Range& list) {
        for (const auto& element : list) {
            hashSet.insert(element);
        }
    }

    template <typename Set, std::ranges::input_range Range> static void RemoveRange(Set& hashSet, const Range& list) {
        for (const auto& element : list) {
            hashSet.erase(element);
        }
    }

    // A shuffled copy: one random key per element, then a stable sort by the keys.
    template <typename T> static std::vector<T> Shuffle(const std::vector<T>& list) {
        return Shuffle(list, std::random_device{}());
    }

    template <typename T> static std::vector<T> Shuffle(const std::vector<T>& list, std::uint32_t seed) {
        std::mt19937 generator(seed);
        std::vector<std::pair<std::uint32_t, std::size_t>> keys;
        keys.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            keys.emplace_back(static_cast<std::uint32_t>(generator() >> 1), i);
        }
        std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> result;
        result.reserve(list.size());
        for (const auto& [key, index] : keys) {
            result.push_back(list[index]);
        }
        return result;
    }

    // The elements from `offset` on, then the first `offset`; an offset outside 1 ... count - 1 gives a copy.
    template <typename T> static std::vector<T> CycleLeft(const std::vector<T>& list, int offset) {
        if (offset <= 0 || static_cast<std::size_t>(offset) >= list.size()) {
            return list;
        }
        std::vector<T> result(list.begin() + offset, list.end());
        result.insert(result.end(), list.begin(), list.begin() + offset);
        return result;
    }

    // All elements row by row.
    template <typename T> static std::vector<T> Flatten(const std::vector<std::vector<T>>& array2D) {
        std::vector<T> result;
        for (const auto& row : array2D) {
            result.insert(result.end(), row.begin(), row.end());
        }
        return result;
    }

    // `height` rows of `width` columns; element k goes to row k / width, column k % width.
    template <std::ranges::input_range Range>
    static std::vector<std::vector<ElementOf<Range>>> ToArray2D(const Range& collection, int width, int height) {
        if (width < 0 || height < 0) {
            throw std::invalid_argument("Width and height cannot be negative");
        }
        const auto items = ToVector(collection);
        const auto needed = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (items.size() < needed) {
            throw std::invalid_argument("Collection has fewer elements than width x height");
        }
        if (width == 0 || height == 0) {
            return {};
        }
        std::vector<std::vector<ElementOf<Range>>> rows(static_cast<std::size_t>(height));
        for (std::size_t k = 0; k < needed; ++k) {
            rows[k / static_cast<std::size_t>(width)].push_back(items[k]);
        }
        return rows;
    }

private:
    template <std::ranges::input_range Range> static std::vector<ElementOf<Range>> ToVector(const Range& collection) {
        return std::vector<ElementOf<Range>>(std::ranges::begin(collection), std::ranges::end(collection));
    }

    template <typename T> static std::ptrdiff_t IndexOf(const std::vector<T>& items, const T& item) {
        const auto found = std::find(items.begin(), items.end(), item);
        return found == items.end() ? -1 : found - items.begin();
    }

    template <typename T> static T ItemAt(const std::vector<T>& items, std::ptrdiff_t index) {
        return index < 0 || index >= std::ssize(items) ? T{} : items[static_cast<std::size_t>(index)];
    }

    template <typename T> static void RequireNotEmpty(const std::vector<T>& items) {
        if (items.empty()) {
            throw std::invalid_argument("Collection cannot be empty");
        }
    }
};

} // namespace Utility
