/*
 * Builds JsonValue nodes and gives strict access to their content, passing reading to JsonReader,
 * writing to JsonWriter and number syntax to JsonNumberText. A node is one std::variant, and
 * Kind() is simply the index of the active alternative, so the order of JsonKind must match the
 * order of the variant's types. The As... methods check the kind first and throw a JsonError
 * through ThrowKindError, while the Find methods answer null on a mismatch.
 */
#include "engine/json/JsonValue.hpp"

#include "engine/json/JsonNumberText.hpp"
#include "engine/json/JsonReader.hpp"
#include "engine/json/JsonWriter.hpp"

#include <utility>

namespace Engine {

const char* ToString(JsonKind kind) {
    switch (kind) {
    case JsonKind::Null:
        return "null";
    case JsonKind::Bool:
        return "boolean";
    case JsonKind::Number:
        return "number";
    case JsonKind::String:
        return "string";
    case JsonKind::Array:
        return "array";
    case JsonKind::Object:
        return "object";
    }
    return "?";
}

// The integer flag is false even for a whole value, so a node made from 3.0 is a number for which
// IsInteger() is false.
JsonValue::JsonValue(double value) : data(Number{JsonNumberText::Shortest(value), false}) {}
JsonValue::JsonValue(float value) : data(Number{JsonNumberText::Shortest(value), false}) {}

JsonValue JsonValue::NumberFromLiteral(std::string_view literal) {
    if (!JsonNumberText::IsLiteral(literal)) {
        throw JsonError("\"" + std::string(literal) + "\" is not a JSON number");
    }
    JsonValue value;
    // The text is stored untouched and classified once here, so later conversions choose between
    // the exact and the fractional path by the flag alone.
    value.data = Number{std::string(literal), JsonNumberText::IsIntegerLiteral(literal)};
    return value;
}

JsonValue JsonValue::Parse(std::string_view text) {
    return JsonReader::Read(text);
}

// Only a JsonError turns into an empty result; other exceptions, such as std::bad_alloc, still
// reach the caller. On success *error is left as it was.
std::optional<JsonValue> JsonValue::TryParse(std::string_view text, std::string* error) {
    try {
        return JsonReader::Read(text);
    } catch (const JsonError& failure) {
        if (error) {
            *error = failure.what();
        }
        return std::nullopt;
    }
}

std::string JsonValue::Dump() const {
    return JsonWriter::Write(*this, false);
}
std::string JsonValue::DumpIndented() const {
    return JsonWriter::Write(*this, true);
}

bool JsonValue::IsInteger() const {
    const Number* number = std::get_if<Number>(&data);
    return number && number->integer;
}

void JsonValue::ThrowKindError(JsonKind wanted) const {
    throw JsonError(std::string("Expected a JSON ") + ToString(wanted) + ", found " + ToString(Kind()));
}

bool JsonValue::AsBool() const {
    if (!IsBool()) {
        ThrowKindError(JsonKind::Bool);
    }
    return std::get<bool>(data);
}

const std::string& JsonValue::AsString() const {
    if (!IsString()) {
        ThrowKindError(JsonKind::String);
    }
    return std::get<std::string>(data);
}

const std::string& JsonValue::NumberLiteral() const {
    if (!IsNumber()) {
        ThrowKindError(JsonKind::Number);
    }
    return std::get<Number>(data).literal;
}

const JsonArray& JsonValue::AsArray() const {
    if (!IsArray()) {
        ThrowKindError(JsonKind::Array);
    }
    return std::get<JsonArray>(data);
}

JsonArray& JsonValue::AsArray() {
    // std::as_const selects the const overload, which does the kind check; without it this method
    // would call itself forever. Casting const away is allowed because *this is not const here.
    return const_cast<JsonArray&>(std::as_const(*this).AsArray());
}

const JsonObject& JsonValue::AsObject() const {
    if (!IsObject()) {
        ThrowKindError(JsonKind::Object);
    }
    return std::get<JsonObject>(data);
}

JsonObject& JsonValue::AsObject() {
    return const_cast<JsonObject&>(std::as_const(*this).AsObject());
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    const JsonObject* object = std::get_if<JsonObject>(&data);
    return object ? object->Find(key) : nullptr;
}

JsonValue* JsonValue::Find(std::string_view key) {
    JsonObject* object = std::get_if<JsonObject>(&data);
    return object ? object->Find(key) : nullptr;
}

const JsonValue* JsonValue::FindIgnoreCase(std::string_view key) const {
    const JsonObject* object = std::get_if<JsonObject>(&data);
    return object ? object->FindIgnoreCase(key) : nullptr;
}

bool operator==(const JsonValue& left, const JsonValue& right) {
    // Variants compare the active alternative first and then its content, so the numbers 1 and 1.0
    // are unequal.
    return left.data == right.data;
}

} // namespace Engine
