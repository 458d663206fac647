#pragma once

#include "engine/json/JsonValue.hpp"
#include "engine/numeric/BigInteger.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quelt {

// Reading and writing the members of a task kind's saved record. Every reading failure (a missing
// member, a member of the wrong kind, a number out of range, an ID that names no item) is an
// Engine::JsonError that names the member.
class TaskRecordFields {
public:
    // A record holding only {"Type": type}.
    static Engine::JsonObject NewRecord(std::string_view type);

    static const Engine::JsonValue& Member(const Engine::JsonValue& record, std::string_view key);
    // A JSON number that is a 32-bit integer.
    static std::int32_t Integer(const Engine::JsonValue& record, std::string_view key);
    static double Number(const Engine::JsonValue& record, std::string_view key);
    static bool Boolean(const Engine::JsonValue& record, std::string_view key);
    // A JSON string, or the literal of a number.
    static std::string Text(const Engine::JsonValue& record, std::string_view key);
    // The member's text (a JSON string of digits or a JSON integer) parsed as an integer of any size.
    static Engine::BigInteger BigIntegerText(const Engine::JsonValue& record, std::string_view key);
    // As BigIntegerText, limited to 32 bits.
    static std::int32_t Int32Text(const Engine::JsonValue& record, std::string_view key);
    // An integer written as the JSON string of its decimal digits.
    static Engine::JsonValue DigitsString(const Engine::BigInteger& value);

    // The item, or a JsonError naming what was looked for.
    template <class Item> static const Item& Require(const Item* item, std::string_view what, std::string_view id) {
        if (item == nullptr) {
            Fail("No " + std::string(what) + " with ID: " + std::string(id));
        }
        return *item;
    }

    [[noreturn]] static void Fail(const std::string& message);
};

} // namespace Quelt
