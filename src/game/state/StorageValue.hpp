#pragma once

#include "engine/events/Event.hpp"
#include "game/state/InsertionOrderedMap.hpp"

#include <algorithm>
#include <climits>

namespace Quelt {

// A count per data item (the configuration's own objects, compared by identity). Counts are
// floored at 0 by Remove; entries are never deleted. OnChanged follows every Add and Remove.
template <typename Item> class StorageValue {
public:
    using Map = InsertionOrderedMap<const Item*, int>;

    Engine::Event<> OnChanged;

    const Map& Storage() const { return storage; }

    // 0 for an item never stored; makes no entry.
    int GetAmount(const Item* item) const {
        const int* amount = storage.Find(item);
        return amount ? *amount : 0;
    }

    // Adds without bounds; a sum past the 32-bit range stops at its end instead of wrapping.
    void Add(const Item* item, int amount) {
        int& count = storage.GetOrAdd(item);
        count = static_cast<int>(std::clamp<long long>(static_cast<long long>(count) + amount, INT_MIN, INT_MAX));
        OnChanged.Raise();
    }

    void Remove(const Item* item, int amount) {
        int& count = storage.GetOrAdd(item);
        count = static_cast<int>(std::clamp<long long>(static_cast<long long>(count) - amount, 0, INT_MAX));
        OnChanged.Raise();
    }

    // Replaces the whole map (the save reader); raises nothing.
    void Restore(Map restored) { storage = std::move(restored); }

private:
    Map storage;
};

} // namespace Quelt
