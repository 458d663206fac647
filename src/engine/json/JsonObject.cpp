/*
 * Stores object members in a vector that fixes their order, with an optional hash index from key
 * to position. Look-ups by exact key go through IndexOf, which scans small objects and builds the
 * index for large ones. Set keeps an existing index current, while removal, clearing and copy
 * assignment drop it for a later look-up to rebuild.
 */
#include "engine/json/JsonObject.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

namespace Engine {
namespace {

// Below this size a linear scan beats hashing; above it the index keeps parsing linear.
constexpr std::size_t IndexThreshold = 16;

// Together with std::equal_to<>, is_transparent lets find take a string_view without building a
// std::string for each look-up.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

// Only A to Z are folded; other bytes, including those of UTF-8 letters, must match exactly.
bool EqualIgnoringAsciiCase(std::string_view left, std::string_view right) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return left.size() == right.size() &&
           std::equal(left.begin(), left.end(), right.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

} // namespace

// Holds its own key copies and positions rather than pointers, so it stays valid when the member
// vector reallocates.
struct JsonObject::Index {
    std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>> positions;
};

JsonObject::JsonObject() = default;
// The index is not copied; the copy builds its own when a look-up needs it.
JsonObject::JsonObject(const JsonObject& other) : members(other.members) {}
JsonObject::JsonObject(JsonObject&& other) noexcept = default;
JsonObject& JsonObject::operator=(const JsonObject& other) {
    if (this != &other) {
        members = other.members;
        // The old index describes the replaced members and would give wrong positions.
        index.reset();
    }
    return *this;
}
// The index can move along with the members because their positions do not change.
JsonObject& JsonObject::operator=(JsonObject&& other) noexcept = default;
JsonObject::~JsonObject() = default;

std::size_t JsonObject::Size() const {
    return members.size();
}
bool JsonObject::Empty() const {
    return members.empty();
}
bool JsonObject::Contains(std::string_view key) const {
    return IndexOf(key) >= 0;
}

// Returns the key's position or -1. With 15 members it scans; with 16 it builds the index if there
// is none, so even a const look-up can write to the object.
std::ptrdiff_t JsonObject::IndexOf(std::string_view key) const {
    if (members.size() < IndexThreshold) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members[i].key == key) {
                return static_cast<std::ptrdiff_t>(i);
            }
        }
        return -1;
    }
    if (!index) {
        index = std::make_unique<Index>();
        for (std::size_t i = 0; i < members.size(); ++i) {
            AddToIndex(i);
        }
    }
    const auto found = index->positions.find(key);
    return found == index->positions.end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
}

void JsonObject::AddToIndex(std::size_t position) const {
    index->positions.emplace(members[position].key, position);
}

const JsonValue* JsonObject::Find(std::string_view key) const {
    const std::ptrdiff_t position = IndexOf(key);
    return position < 0 ? nullptr : &members[static_cast<std::size_t>(position)].value;
}

JsonValue* JsonObject::Find(std::string_view key) {
    return const_cast<JsonValue*>(std::as_const(*this).Find(key));
}

const JsonValue* JsonObject::FindIgnoreCase(std::string_view key) const {
    // The exact match wins even over an earlier key: with "Name" then "name", looking up "name"
    // gives the second.
    if (const JsonValue* exact = Find(key)) {
        return exact;
    }
    for (const JsonMember& member : members) {
        if (EqualIgnoringAsciiCase(member.key, key)) {
            return &member.value;
        }
    }
    return nullptr;
}

JsonValue* JsonObject::FindIgnoreCase(std::string_view key) {
    return const_cast<JsonValue*>(std::as_const(*this).FindIgnoreCase(key));
}

const JsonValue& JsonObject::At(std::string_view key) const {
    if (const JsonValue* value = Find(key)) {
        return *value;
    }
    throw JsonError("JSON object has no key \"" + std::string(key) + "\"");
}

JsonValue& JsonObject::At(std::string_view key) {
    return const_cast<JsonValue&>(std::as_const(*this).At(key));
}

JsonValue& JsonObject::Set(std::string_view key, JsonValue value) {
    // This look-up also keeps keys unique. When a 17th key is added, it has already indexed the
    // first 16, so only the new position is added below.
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(value);
        return *existing;
    }
    members.push_back({std::string(key), std::move(value)});
    if (index) {
        AddToIndex(members.size() - 1);
    }
    return members.back().value;
}

bool JsonObject::Remove(std::string_view key) {
    const std::ptrdiff_t position = IndexOf(key);
    if (position < 0) {
        return false;
    }
    members.erase(members.begin() + position);
    // Erasing position 2 shifts the old position 3 down to 2, so stored positions after the gap
    // would be wrong.
    index.reset();
    return true;
}

void JsonObject::Clear() {
    members.clear();
    index.reset();
}

JsonValue& JsonObject::ValueAt(std::size_t position) {
    if (position >= members.size()) {
        throw JsonError("JSON object position " + std::to_string(position) + " is past the end (size " +
                        std::to_string(members.size()) + ")");
    }
    return members[position].value;
}

// Iteration is const only, because a key changed in place would no longer match the index.
JsonObject::Members::const_iterator JsonObject::begin() const {
    return members.begin();
}
JsonObject::Members::const_iterator JsonObject::end() const {
    return members.end();
}

// The index is left out: whether it has been built does not affect equality.
bool operator==(const JsonObject& left, const JsonObject& right) {
    return left.members == right.members;
}

} // namespace Engine
