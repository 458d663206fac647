#pragma once

#include "engine/json/JsonValue.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quelt::SaveSystem {

// A dictionary as a JSON object: one property per entry in the dictionary's own order, named by the
// key's text, holding the value in the value converter's form. The value converter is any object with
// Write(value) and Read<T>(token); it is copied.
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
    // one key or a value that does not read is an Engine::JsonError: the whole dictionary fails.
    template <class Dictionary> Dictionary Read(const Engine::JsonValue& token) const {
        Dictionary dictionary;
        for (const Engine::JsonMember& member : token.AsObject()) {
            std::optional<Key> key = stringToKey(member.key);
            if (!key) {
                throw Engine::JsonError("Dictionary key \"" + member.key + "\" names nothing known");
            }
            auto value = valueConverter.template Read<typename Dictionary::mapped_type>(member.value);
            if (!dictionary.emplace(std::move(*key), std::move(value)).second) {
                throw Engine::JsonError("Dictionary key \"" + member.key + "\" repeats an earlier key");
            }
        }
        return dictionary;
    }

private:
    KeyToString keyToString;
    StringToKey stringToKey;
    ValueConverter valueConverter;
};

} // namespace Quelt::SaveSystem
