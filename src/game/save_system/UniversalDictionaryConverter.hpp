#pragma once

#include "engine/json/JsonValue.hpp"
#include "engine/log/Log.hpp"
#include "game/save_system/DroppedEntry.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Quelt::SaveSystem {

// A dictionary as a JSON object: one property per entry in the dictionary's own order, named by the
// key's text, holding the value in the value converter's form. The value converter is any object with
// Write(value) and Read<T>(token); it is copied. Dictionaries are any map of key-value pairs with
// emplace, or with Contains and GetOrAdd (an insertion-ordered map).
template <class Key, class ValueConverter> class UniversalDictionaryConverter {
public:
    using KeyToString = std::function<std::string(const Key&)>;
    // None when the text names no key (an item the configuration no longer has).
    using StringToKey = std::function<std::optional<Key>(std::string_view)>;

    UniversalDictionaryConverter(KeyToString keyToString, StringToKey stringToKey, const ValueConverter& valueConverter)
        : keyToString(std::move(keyToString)), stringToKey(std::move(stringToKey)), valueConverter(valueConverter) {}

    template <class Dictionary> Engine::JsonValue Write(const Dictionary& dictionary) const {
        Engine::JsonObject object;
        for (const auto& [key, value] : dictionary) {
            object.Set(keyToString(key), valueConverter.Write(value));
        }
        return Engine::JsonValue(std::move(object));
    }

    // Entries in document order. Anything but an object, a name that gives no key, two names giving
    // one key or a value that does not read is an Engine::JsonError: the whole dictionary fails. A key
    // reader that raises DroppedEntry drops that entry alone, logging the message as a warning.
    template <class Dictionary> Dictionary Read(const Engine::JsonValue& token) const {
        using Value = typename std::remove_cvref_t<decltype(*std::declval<const Dictionary&>().begin())>::second_type;
        Dictionary dictionary;
        for (const Engine::JsonMember& member : token.AsObject()) {
            std::optional<Key> key;
            try {
                key = stringToKey(member.key);
            } catch (const DroppedEntry& dropped) {
                Engine::Log::Warning(dropped.what());
                continue;
            }
            if (!key) {
                throw Engine::JsonError("Dictionary key \"" + member.key + "\" names nothing known");
            }
            if (!Add(dictionary, std::move(*key), valueConverter.template Read<Value>(member.value))) {
                throw Engine::JsonError("Dictionary key \"" + member.key + "\" repeats an earlier key");
            }
        }
        return dictionary;
    }

private:
    template <class Dictionary, class Value> static bool Add(Dictionary& dictionary, Key key, Value value) {
        if constexpr (requires { dictionary.emplace(std::move(key), std::move(value)); }) {
            return dictionary.emplace(std::move(key), std::move(value)).second;
        } else {
            if (dictionary.Contains(key)) {
                return false;
            }
            dictionary.GetOrAdd(key) = std::move(value);
            return true;
        }
    }

    KeyToString keyToString;
    StringToKey stringToKey;
    ValueConverter valueConverter;
};

} // namespace Quelt::SaveSystem
