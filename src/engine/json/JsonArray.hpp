/*
 * Declares a JSON array that owns its values in a vector. Arrays and values refer to each other,
 * so JsonValue is only forward-declared here and its full definition is included at the end.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

class JsonValue;

// An ordered list of JSON values.
class JsonArray {
public:
    using Items = std::vector<JsonValue>;

    JsonArray();
    JsonArray(const JsonArray& other);
    JsonArray(JsonArray&& other) noexcept;
    JsonArray& operator=(const JsonArray& other);
    JsonArray& operator=(JsonArray&& other) noexcept;
    ~JsonArray();

    std::size_t Size() const;
    bool Empty() const;
    // Bounds-checked: an index past the end is a JsonError.
    const JsonValue& At(std::size_t index) const;
    JsonValue& At(std::size_t index);
    // The returned reference lasts only until the vector next reallocates, as a later Append may
    // cause.
    JsonValue& Append(JsonValue value);
    void Clear();

    const Items& Values() const { return items; }
    Items& Values() { return items; }
    Items::const_iterator begin() const;
    Items::const_iterator end() const;
    Items::iterator begin();
    Items::iterator end();

    friend bool operator==(const JsonArray& left, const JsonArray& right);

private:
    Items items;
};

} // namespace Engine

#include "engine/json/JsonValue.hpp"
