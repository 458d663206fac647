#pragma once

#include "engine/events/Event.hpp"
#include "game/state/InsertionOrderedMap.hpp"

#include <functional>

namespace Quelt {

// A value per key with a rule for keys never set. Data-item keys are the configuration's own
// objects (compared by identity), enumeration keys compare by value. OnChanged follows every
// SetValue. Entries are never deleted.
template <typename Key, typename Value> class DictionaryStat {
public:
    using Map = InsertionOrderedMap<Key, Value>;

    Engine::Event<> OnChanged;
    // Produces the value of a missing key when set; the produced value is not stored.
    std::function<Value()> getDefaultValue;

    const Map& Dictionary() const { return dictionary; }

    Value GetValue(const Key& key) const {
        if (const Value* stored = dictionary.Find(key)) {
            return *stored;
        }
        return getDefaultValue ? getDefaultValue() : Value{};
    }

    void SetValue(const Key& key, Value value) {
        dictionary.GetOrAdd(key) = std::move(value);
        OnChanged.Raise();
    }

    // Replaces the whole map (the save reader); raises nothing.
    void Restore(Map restored) { dictionary = std::move(restored); }

private:
    Map dictionary;
};

} // namespace Quelt
