/*
 * Implements the JSON array as a thin layer over a vector of values. Indexed reads go through one
 * bounds check, while iteration and comparison use the vector directly.
 */
#include "engine/json/JsonArray.hpp"

#include <string>
#include <utility>

namespace Engine {

// Defaulted here because JsonValue is incomplete inside the class definition, and the vector needs
// the full type to copy or destroy elements.
JsonArray::JsonArray() = default;
JsonArray::JsonArray(const JsonArray& other) = default;
JsonArray::JsonArray(JsonArray&& other) noexcept = default;
JsonArray& JsonArray::operator=(const JsonArray& other) = default;
JsonArray& JsonArray::operator=(JsonArray&& other) noexcept = default;
JsonArray::~JsonArray() = default;

std::size_t JsonArray::Size() const {
    return items.size();
}
bool JsonArray::Empty() const {
    return items.empty();
}

const JsonValue& JsonArray::At(std::size_t index) const {
    // With three items, index 2 is the last valid one and 3 throws.
    if (index >= items.size()) {
        throw JsonError("JSON array index " + std::to_string(index) + " is past the end (size " +
                        std::to_string(items.size()) + ")");
    }
    return items[index];
}

JsonValue& JsonArray::At(std::size_t index) {
    return const_cast<JsonValue&>(std::as_const(*this).At(index));
}

// The value is taken by copy or move before the vector grows, so appending one of the array's own
// elements works.
JsonValue& JsonArray::Append(JsonValue value) {
    return items.emplace_back(std::move(value));
}
void JsonArray::Clear() {
    items.clear();
}

JsonArray::Items::const_iterator JsonArray::begin() const {
    return items.begin();
}
JsonArray::Items::const_iterator JsonArray::end() const {
    return items.end();
}
JsonArray::Items::iterator JsonArray::begin() {
    return items.begin();
}
JsonArray::Items::iterator JsonArray::end() {
    return items.end();
}

bool operator==(const JsonArray& left, const JsonArray& right) {
    return left.items == right.items;
}

} // namespace Engine
