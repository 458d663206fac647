#pragma once

#include "engine/json/JsonValue.hpp"
#include "game/save_system/ConfiguredItems.hpp"
#include "game/save_system/DroppedEntry.hpp"
#include "game/save_system/HashSetConverter.hpp"
#include "game/save_system/MoneyConverter.hpp"
#include "game/save_system/PlainMoneyConverter.hpp"
#include "game/save_system/PlainValueConverter.hpp"
#include "game/save_system/TupleWithCustomConverter.hpp"
#include "game/save_system/UniversalDictionaryConverter.hpp"
#include "game/state/GameState.hpp"
#include "game/tasks/GameTask.hpp"
#include "game/tasks/GameTaskConverter.hpp"
#include "game/tasks/TaskCategory.hpp"

#include <concepts>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Quelt {
class Gameplay;
}

namespace Quelt::SaveSystem {

// The JSON form of every value the progress record saves, written out type by type:
// - plain values (flags, numbers of any size, decimals, UTC dates as ISO 8601 text);
// - money as {"unscaledValueStr", "scale"}, read leniently (anything else is 0);
// - configured items as their ID text or null, read leniently (an unknown ID is no item);
// - LimitedValue as {"CurrentValue", "MinValue", "MaxValue"}; TaskCategory as its number;
// - a Stat as its value's form;
// - dictionaries (DictionaryStat, StorageValue, the book progress) as objects keyed by item ID or
//   category digits, their money values as {"UnscaledValue", "Scale"};
// - trade histories as arrays of [stock ID, hours]; the transports as an array of IDs;
// - the task list as an array of task records.
// Inside a container, an item ID the configuration no longer has drops that entry alone, with a
// warning naming the save key and the ID. Any other value that does not fit its type is an
// Engine::JsonError, which fails the member being read.
class CustomJsonConverter {
public:
    // Item IDs are looked up here when reading; unset, reading an item reference is an error.
    void SetConfiguration(const GameConfiguration* value) { configuration = value; }
    // The rules object the task records are rebuilt with; unset, reading the task list is an error.
    void SetGameplay(Gameplay* value) { gameplay = value; }
    // The save key being read, for the warnings about dropped entries.
    void SetMemberKey(std::string_view key) { memberKey = key; }

    // --- writing ---
    template <class T>
    requires(std::is_arithmetic_v<T>) Engine::JsonValue Write(T value)
    const { return PlainValueConverter::Write(value); }
    Engine::JsonValue Write(const Engine::Decimal& value) const { return PlainValueConverter::Write(value); }
    Engine::JsonValue Write(const Engine::BigInteger& value) const { return PlainValueConverter::Write(value); }
    Engine::JsonValue Write(const Engine::DateTime& value) const { return PlainValueConverter::Write(value); }
    Engine::JsonValue Write(const BigRational& value) const { return MoneyConverter::Write(value); }
    template <ConfiguredItem Item> Engine::JsonValue Write(const Item* item) const {
        return item ? Engine::JsonValue(ConfiguredItems::Id(*item)) : Engine::JsonValue();
    }
    Engine::JsonValue Write(const GameState::LimitedValue& value) const;
    Engine::JsonValue Write(TaskCategory category) const { return static_cast<std::int32_t>(category); }
    template <class T> Engine::JsonValue Write(const Stat<T>& stat) const { return Write(stat.Value()); }
    template <class Key, class Value> Engine::JsonValue Write(const DictionaryStat<Key, Value>& dictionary) const {
        return Dictionaries<Key>().Write(dictionary.Dictionary());
    }
    template <class Item> Engine::JsonValue Write(const StorageValue<Item>& storage) const {
        return Dictionaries<const Item*>().Write(storage.Storage());
    }
    template <class Key, class Value> Engine::JsonValue Write(const InsertionOrderedMap<Key, Value>& map) const {
        return Dictionaries<Key>().Write(map);
    }
    Engine::JsonValue Write(const std::list<GameState::StockTrade>& history) const;
    Engine::JsonValue Write(const std::vector<const Transport*>& transports) const;
    Engine::JsonValue Write(const std::vector<std::shared_ptr<GameTask>>& tasks) const {
        return GameTaskConverter::WriteList(tasks);
    }

    // --- reading ---
    template <class T> T Read(const Engine::JsonValue& token) const;

    // Reads into a member: wrappers that carry change events keep their identity and get the read
    // entries; every other member is replaced by the value read. Nothing changes when the read fails.
    template <class T> void ReadInto(const Engine::JsonValue& token, T& target) const {
        if constexpr (IsDictionaryStat<T>::value) {
            target.Restore(ReadDictionary<typename T::Map>(token));
        } else if constexpr (IsStorageValue<T>::value) {
            target.Restore(ReadDictionary<typename T::Map>(token));
        } else {
            target = Read<T>(token);
        }
    }

private:
    template <class T> struct IsStat : std::false_type {};
    template <class T> struct IsStat<Stat<T>> : std::true_type { using Value = T; };
    template <class T> struct IsDictionaryStat : std::false_type {};
    template <class K, class V> struct IsDictionaryStat<DictionaryStat<K, V>> : std::true_type {};
    template <class T> struct IsStorageValue : std::false_type {};
    template <class I> struct IsStorageValue<StorageValue<I>> : std::true_type {};
    template <class T> struct IsItemPointer : std::false_type {};
    template <ConfiguredItem Item> struct IsItemPointer<const Item*> : std::true_type { using Item_ = Item; };

    // Dictionary values take their container form: money as its plain object, the rest as plain values.
    struct ContainerValueConverter {
        Engine::JsonValue Write(const BigRational& money) const { return PlainMoneyConverter::Write(money); }
        template <class T> Engine::JsonValue Write(const T& value) const { return PlainValueConverter::Write(value); }
        template <class T> T Read(const Engine::JsonValue& token) const {
            if constexpr (std::same_as<T, BigRational>) {
                return PlainMoneyConverter::Read(token);
            } else {
                return PlainValueConverter::Read<T>(token);
            }
        }
    };

    // Elements of sets and tuples: this converter's forms, except that an item ID naming no item
    // drops the entry instead of reading as no item.
    struct EntryConverter {
        const CustomJsonConverter& main;
        template <class T> Engine::JsonValue Write(const T& value) const { return main.Write(value); }
        template <class T> T Read(const Engine::JsonValue& token) const {
            if constexpr (IsItemPointer<T>::value) {
                return &main.ReadEntryItem<typename IsItemPointer<T>::Item_>(token);
            } else {
                return main.Read<T>(token);
            }
        }
    };

    template <class Key> UniversalDictionaryConverter<Key, ContainerValueConverter> Dictionaries() const {
        return UniversalDictionaryConverter<Key, ContainerValueConverter>(
            [](const Key& key) { return KeyText(key); },
            [this](std::string_view text) -> std::optional<Key> { return KeyFromText<Key>(text); },
            ContainerValueConverter{});
    }
    template <class Map> Map ReadDictionary(const Engine::JsonValue& token) const {
        using Key = typename std::remove_cvref_t<decltype(*std::declval<const Map&>().begin())>::first_type;
        return Dictionaries<Key>().template Read<Map>(token);
    }

    template <ConfiguredItem Item> static std::string KeyText(const Item* item) {
        return item ? ConfiguredItems::Id(*item) : std::string();
    }
    static std::string KeyText(TaskCategory category) { return std::to_string(static_cast<std::int32_t>(category)); }
    template <class Key> Key KeyFromText(std::string_view text) const {
        if constexpr (IsItemPointer<Key>::value) {
            return &ReadEntryItem<typename IsItemPointer<Key>::Item_>(Engine::JsonValue(text));
        } else {
            static_assert(std::same_as<Key, TaskCategory>, "no dictionary key form for this type");
            return GameTaskConverter::ReadCategory(Engine::JsonValue(text));
        }
    }

    template <ConfiguredItem Item> const Item* ReadItem(const Engine::JsonValue& token) const {
        if (token.IsNull()) {
            return nullptr;
        }
        return ConfiguredItems::Find<Item>(Configuration(), token.ToText());
    }
    // The item an entry names; DroppedEntry when it names none.
    template <ConfiguredItem Item> const Item& ReadEntryItem(const Engine::JsonValue& token) const {
        if (const Item* item = ReadItem<Item>(token)) {
            return *item;
        }
        throw DroppedEntry(DroppedEntryMessage(ConfiguredItems::KindName<Item>(), token));
    }
    std::string DroppedEntryMessage(const char* kind, const Engine::JsonValue& id) const;

    GameState::LimitedValue ReadLimitedValue(const Engine::JsonValue& token) const;
    std::list<GameState::StockTrade> ReadHistory(const Engine::JsonValue& token) const;
    std::vector<std::shared_ptr<GameTask>> ReadTasks(const Engine::JsonValue& token) const;
    const GameConfiguration& Configuration() const;

    const GameConfiguration* configuration = nullptr;
    Gameplay* gameplay = nullptr;
    std::string memberKey;
};

template <class T> T CustomJsonConverter::Read(const Engine::JsonValue& token) const {
    if constexpr (std::same_as<T, BigRational>) {
        return MoneyConverter::Read(token);
    } else if constexpr (IsItemPointer<T>::value) {
        return ReadItem<typename IsItemPointer<T>::Item_>(token);
    } else if constexpr (std::same_as<T, GameState::LimitedValue>) {
        return ReadLimitedValue(token);
    } else if constexpr (std::same_as<T, TaskCategory>) {
        return GameTaskConverter::ReadCategory(token);
    } else if constexpr (IsStat<T>::value) {
        return T(Read<typename IsStat<T>::Value>(token));
    } else if constexpr (std::same_as<T, std::list<GameState::StockTrade>>) {
        return ReadHistory(token);
    } else if constexpr (std::same_as<T, std::vector<const Transport*>>) {
        return HashSetConverter<EntryConverter>(EntryConverter{*this}).template Read<T>(token);
    } else if constexpr (std::same_as<T, std::vector<std::shared_ptr<GameTask>>>) {
        return ReadTasks(token);
    } else if constexpr (std::same_as<T, InsertionOrderedMap<const Book*, int>>) {
        return ReadDictionary<T>(token);
    } else {
        return PlainValueConverter::Read<T>(token);
    }
}

} // namespace Quelt::SaveSystem
