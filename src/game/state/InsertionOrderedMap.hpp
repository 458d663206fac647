#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace Quelt {

// A small map that keeps its entries in the order they were first made, so listings and the
// save document come out the same on every run. Keys compare with ==; the game's maps hold a
// few dozen entries at most, where a linear search is the fastest.
template <typename Key, typename Value> class InsertionOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    const Value* Find(const Key& key) const {
        const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
        return found == entries.end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    // The entry of key, made with a value-initialised value when missing.
    Value& GetOrAdd(const Key& key) {
        if (Value* existing = Find(key)) {
            return *existing;
        }
        entries.emplace_back(key, Value{});
        return entries.back().second;
    }

    bool Contains(const Key& key) const { return Find(key) != nullptr; }
    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

} // namespace Quelt
