#pragma once

#include "engine/json/JsonValue.hpp"

#include <cstddef>
#include <string>
#include <tuple>
#include <utility>

namespace Quelt::SaveSystem {

// A tuple (or pair) as a JSON array of its elements in order, each in the inner converter's form. The
// inner converter is any object with Write(value) and Read<T>(token); it is copied.
template <class InnerConverter> class TupleWithCustomConverter {
public:
    explicit TupleWithCustomConverter(const InnerConverter& innerConverter) : innerConverter(innerConverter) {}

    template <class Tuple> Engine::JsonValue Write(const Tuple& tuple) const {
        Engine::JsonArray array;
        std::apply([&](const auto&... element) { (array.Append(innerConverter.Write(element)), ...); }, tuple);
        return Engine::JsonValue(std::move(array));
    }

    // Elements past the tuple's size are ignored; a shorter array or anything but an array is an
    // Engine::JsonError.
    template <class Tuple> Tuple Read(const Engine::JsonValue& token) const {
        const Engine::JsonArray& array = token.AsArray();
        constexpr std::size_t size = std::tuple_size_v<Tuple>;
        if (array.Size() < size) {
            throw Engine::JsonError("A tuple of " + std::to_string(size) +
                                    " elements cannot be read from an array of " + std::to_string(array.Size()));
        }
        return ReadElements<Tuple>(array, std::make_index_sequence<size>());
    }

private:
    template <class Tuple, std::size_t... Index>
    Tuple ReadElements(const Engine::JsonArray& array, std::index_sequence<Index...>) const {
        return Tuple(innerConverter.template Read<std::tuple_element_t<Index, Tuple>>(array.At(Index))...);
    }

    InnerConverter innerConverter;
};

} // namespace Quelt::SaveSystem
