#pragma once

#include "engine/json/JsonValue.hpp"
#include "engine/log/Log.hpp"
#include "game/save_system/DroppedEntry.hpp"

#include <algorithm>
#include <utility>

namespace Quelt::SaveSystem {

// A set as a JSON array of its elements, each in the element converter's form. The element converter
// is any object with Write(value) and Read<T>(token); it is copied. Sets are any container with
// insert(value), or a vector, which then keeps the elements distinct in their first order.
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
    // that does not read is an Engine::JsonError; one whose reader raises DroppedEntry is dropped alone,
    // its message logged as a warning.
    template <class Set> Set Read(const Engine::JsonValue& token) const {
        Set set;
        if (!token.IsArray()) {
            return set;
        }
        for (const Engine::JsonValue& element : token.AsArray()) {
            try {
                Insert(set, elementConverter.template Read<typename Set::value_type>(element));
            } catch (const DroppedEntry& dropped) {
                Engine::Log::Warning(dropped.what());
            }
        }
        return set;
    }

private:
    template <class Set, class Element> static void Insert(Set& set, Element element) {
        if constexpr (requires { set.insert(std::move(element)); }) {
            set.insert(std::move(element));
        } else if (std::find(set.begin(), set.end(), element) == set.end()) {
            set.push_back(std::move(element));
        }
    }

    ElementConverter elementConverter;
};

} // namespace Quelt::SaveSystem
