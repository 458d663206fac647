#pragma once

#include "engine/json/JsonValue.hpp"

#include <utility>

namespace Quelt::SaveSystem {

// A set as a JSON array of its elements, each in the element converter's form. The element converter
// is any object with Write(value) and Read<T>(token); it is copied.
template <class ElementConverter> class HashSetConverter {
public:
    explicit HashSetConverter(const ElementConverter& elementConverter) : elementConverter(elementConverter) {}

    template <class Set> Engine::JsonValue Write(const Set& set) const {
        Engine::JsonArray array;
        for (const auto& element : set) {
            array.Append(elementConverter.Write(element));
        }
        return Engine::JsonValue(std::move(array));
    }

    // Repeated elements collapse into one; a token that is not an array gives an empty set. An element
    // that does not read is an Engine::JsonError.
    template <class Set> Set Read(const Engine::JsonValue& token) const {
        Set set;
        if (!token.IsArray()) {
            return set;
        }
        for (const Engine::JsonValue& element : token.AsArray()) {
            set.insert(elementConverter.template Read<typename Set::value_type>(element));
        }
        return set;
    }

private:
    ElementConverter elementConverter;
};

} // namespace Quelt::SaveSystem
