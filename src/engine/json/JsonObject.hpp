#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class JsonValue;
struct JsonMember;

// A JSON object whose keys keep the order in which they were first added. Setting an existing key
// replaces its value in place; a new key is appended. Large objects get a hash index so look-ups and
// parsing stay linear in the document's size.
class JsonObject {
public:
    using Members = std::vector<JsonMember>;

    JsonObject();
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(const JsonObject& other);
    JsonObject& operator=(JsonObject&& other) noexcept;
    ~JsonObject();

    std::size_t Size() const;
    bool Empty() const;
    bool Contains(std::string_view key) const;
    // Exact (case-sensitive) look-up; null when the key is absent.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    // The exact key when present, otherwise the first key equal to it ignoring ASCII letter case.
    const JsonValue* FindIgnoreCase(std::string_view key) const;
    JsonValue* FindIgnoreCase(std::string_view key);
    // The value under the key; a missing key is a JsonError.
    const JsonValue& At(std::string_view key) const;
    JsonValue& At(std::string_view key);

    // Replaces the value of an existing key in place, or appends the key. Returns the stored value.
    JsonValue& Set(std::string_view key, JsonValue value);
    // Removes the key; false when it was absent.
    bool Remove(std::string_view key);
    void Clear();

    const Members& Entries() const { return members; }
    // The value at a position in key order (keys themselves stay fixed: rename through Remove and Set).
    JsonValue& ValueAt(std::size_t position);
    Members::const_iterator begin() const;
    Members::const_iterator end() const;

    // Same keys in the same order with equal values.
    friend bool operator==(const JsonObject& left, const JsonObject& right);

private:
    struct Index;

    std::ptrdiff_t IndexOf(std::string_view key) const;
    void AddToIndex(std::size_t position) const;

    Members members;
    // Built on first look-up once the object is large; dropped when a key is removed.
    mutable std::unique_ptr<Index> index;
};

} // namespace Engine

#include "engine/json/JsonValue.hpp"
