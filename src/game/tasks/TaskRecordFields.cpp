/*
 * Checks and converts the members of a saved task record, so that the task kinds need no error
 * handling of their own. The typed readers all start from Member, which finds the value or fails,
 * then test its JSON kind and convert it. Text also feeds BigIntegerText, which in turn feeds
 * Int32Text, so each adds one stricter check to the one before. Failures leave through Fail as a
 * JsonError.
 */
#include "game/tasks/TaskRecordFields.hpp"

#include <limits>
#include <optional>

namespace Quelt {

namespace {

std::string Quoted(std::string_view key) {
    return "\"" + std::string(key) + "\"";
}

} // namespace

void TaskRecordFields::Fail(const std::string& message) {
    throw Engine::JsonError(message);
}

Engine::JsonObject TaskRecordFields::NewRecord(std::string_view type) {
    Engine::JsonObject record;
    record.Set("Type", Engine::JsonValue(type));
    return record;
}

const Engine::JsonValue& TaskRecordFields::Member(const Engine::JsonValue& record, std::string_view key) {
    if (!record.IsObject()) {
        Fail("A task record must be a JSON object, not " + std::string(Engine::ToString(record.Kind())));
    }
    // Keys match without regard to case, so "completed" is found when "Completed" is asked for.
    const Engine::JsonValue* value = record.FindIgnoreCase(key);
    if (value == nullptr) {
        Fail("The task record has no member " + Quoted(key));
    }
    return *value;
}

std::int32_t TaskRecordFields::Integer(const Engine::JsonValue& record, std::string_view key) {
    const Engine::JsonValue& value = Member(record, key);
    if (!value.IsInteger()) {
        Fail("The task record member " + Quoted(key) + " must be an integer");
    }
    // The value is known to be an integer but may still not fit 32 bits; the conversion's error is
    // thrown again with the member's name in front.
    try {
        return value.ToInteger<std::int32_t>();
    } catch (const Engine::JsonError& error) {
        Fail("The task record member " + Quoted(key) + ": " + error.what());
    }
}

double TaskRecordFields::Number(const Engine::JsonValue& record, std::string_view key) {
    const Engine::JsonValue& value = Member(record, key);
    if (!value.IsNumber()) {
        Fail("The task record member " + Quoted(key) + " must be a number");
    }
    try {
        return value.ToDouble();
    } catch (const Engine::JsonError& error) {
        Fail("The task record member " + Quoted(key) + ": " + error.what());
    }
}

bool TaskRecordFields::Boolean(const Engine::JsonValue& record, std::string_view key) {
    const Engine::JsonValue& value = Member(record, key);
    if (!value.IsBool()) {
        Fail("The task record member " + Quoted(key) + " must be true or false");
    }
    return value.AsBool();
}

std::string TaskRecordFields::Text(const Engine::JsonValue& record, std::string_view key) {
    const Engine::JsonValue& value = Member(record, key);
    // Numbers are let through because an integer may be saved either as a string of digits or as a
    // plain JSON number.
    if (!value.IsString() && !value.IsNumber()) {
        Fail("The task record member " + Quoted(key) + " must be a text");
    }
    return value.ToText();
}

Engine::BigInteger TaskRecordFields::BigIntegerText(const Engine::JsonValue& record, std::string_view key) {
    const std::string text = Text(record, key);
    const std::optional<Engine::BigInteger> parsed = Engine::BigInteger::TryParse(text);
    if (!parsed) {
        Fail("The task record member " + Quoted(key) + " (" + text + ") is not an integer");
    }
    return *parsed;
}

std::int32_t TaskRecordFields::Int32Text(const Engine::JsonValue& record, std::string_view key) {
    const Engine::BigInteger value = BigIntegerText(record, key);
    // FitsInt64 must come first, since the later comparisons convert to 64 bits. For example,
    // 2147483648 passes that test but is one above the 32-bit maximum and fails.
    if (!value.FitsInt64() || value.ToInt64() < std::numeric_limits<std::int32_t>::min() ||
        value.ToInt64() > std::numeric_limits<std::int32_t>::max()) {
        Fail("The task record member " + Quoted(key) + " is outside the 32-bit range");
    }
    return static_cast<std::int32_t>(value.ToInt64());
}

// Written as a string, an integer of any size keeps its exact digits, and BigIntegerText can read
// it back.
Engine::JsonValue TaskRecordFields::DigitsString(const Engine::BigInteger& value) {
    return Engine::JsonValue(value.ToString());
}

} // namespace Quelt
