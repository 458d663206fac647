#pragma once

#include "engine/json/JsonArray.hpp"
#include "engine/json/JsonError.hpp"
#include "engine/json/JsonObject.hpp"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Engine {

enum class JsonKind { Null, Bool, Number, String, Array, Object };

const char* ToString(JsonKind kind);

// One node of a JSON document: null, a boolean, a number, a string, an array or an object. Copies are
// deep. A number keeps the exact text of its literal, so integers of any length survive a read and a
// write unchanged, and an integer literal (digits only) is told apart from a fractional or exponent one.
class JsonValue {
public:
    // Deeper documents are refused when read, so that no recursive walk can exhaust the stack.
    static constexpr int MaxDepth = 256;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool value) : data(value) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) JsonValue(T value) : data(IntegerNumber(value)) {}
    // Written as the shortest text that reads back to the same value; a whole number keeps a ".0" so it
    // stays a fractional literal. A NaN or an infinity has no JSON form and is a JsonError.
    JsonValue(double value);
    JsonValue(float value);
    JsonValue(std::string value) : data(std::move(value)) {}
    JsonValue(std::string_view value) : data(std::string(value)) {}
    JsonValue(const char* value) : data(std::string(value)) {}
    JsonValue(JsonArray value) : data(std::move(value)) {}
    JsonValue(JsonObject value) : data(std::move(value)) {}

    // A number from literal text such as "-12", "0.5" or a hundred-digit integer; text that is not a
    // JSON number literal is a JsonError.
    static JsonValue NumberFromLiteral(std::string_view literal);

    // Reads a whole document. Malformed text, trailing text or nesting deeper than MaxDepth is a
    // JsonError whose message says what and where.
    static JsonValue Parse(std::string_view text);
    // As Parse, but gives none on failure and puts the reason in *error when given.
    static std::optional<JsonValue> TryParse(std::string_view text, std::string* error = nullptr);

    // Compact text: no white space.
    std::string Dump() const;
    // Indented text: 4 spaces per level, one member or element per line.
    std::string DumpIndented() const;

    JsonKind Kind() const { return static_cast<JsonKind>(data.index()); }
    bool IsNull() const { return Kind() == JsonKind::Null; }
    bool IsBool() const { return Kind() == JsonKind::Bool; }
    bool IsNumber() const { return Kind() == JsonKind::Number; }
    // A number written with digits only (and an optional minus): 3, -12, 123456789012345678901234567890.
    bool IsInteger() const;
    bool IsString() const { return Kind() == JsonKind::String; }
    bool IsArray() const { return Kind() == JsonKind::Array; }
    bool IsObject() const { return Kind() == JsonKind::Object; }

    // Strict access: a value of another kind is a JsonError.
    bool AsBool() const;
    const std::string& AsString() const;
    // The number's literal text exactly as read or written.
    const std::string& NumberLiteral() const;
    const JsonArray& AsArray() const;
    JsonArray& AsArray();
    const JsonObject& AsObject() const;
    JsonObject& AsObject();

    // Shortcuts to the object's look-ups; null when this is not an object or the key is absent.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    const JsonValue* FindIgnoreCase(std::string_view key) const;

    // General conversions. A number converts to any number type (a fractional one to an integer type
    // rounds to the nearest, ties to even); a string holding a number is read as that number ("7"
    // gives 7); true and false give 1 and 0. Null, any other kind, text that is no number and a value
    // outside the target type's range are JsonErrors.
    template <std::integral T>
    requires(!std::same_as<T, bool>) T ToInteger()
    const {
        if constexpr (std::is_signed_v<T>) {
            return static_cast<T>(ToSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
        } else {
            return static_cast<T>(ToUnsigned(std::numeric_limits<T>::max()));
        }
    }
    double ToDouble() const;
    float ToFloat() const;
    // true and false; a number is true when not zero; the texts "true" and "false" in any letter case.
    bool ToBoolean() const;
    // A string's text, a number's literal, "true" or "false"; null and containers are JsonErrors.
    std::string ToText() const;

    // The conversion matching T, for generic code: integers, floats, bool, std::string or JsonValue.
    template <class T> T Get() const {
        if constexpr (std::same_as<T, JsonValue>) {
            return *this;
        } else if constexpr (std::same_as<T, bool>) {
            return ToBoolean();
        } else if constexpr (std::integral<T>) {
            return ToInteger<T>();
        } else if constexpr (std::same_as<T, float>) {
            return ToFloat();
        } else if constexpr (std::same_as<T, double>) {
            return ToDouble();
        } else {
            static_assert(std::same_as<T, std::string>, "no JSON conversion for this type");
            return ToText();
        }
    }

    // Same kind and same content; numbers are equal when their literal texts are, objects when they
    // hold the same keys in the same order.
    friend bool operator==(const JsonValue& left, const JsonValue& right);

private:
    struct Number {
        std::string literal;
        bool integer = false;
        friend bool operator==(const Number&, const Number&) = default;
    };

    template <class T> static Number IntegerNumber(T value) { return {std::to_string(value), true}; }

    std::int64_t ToSigned(std::int64_t min, std::int64_t max) const;
    std::uint64_t ToUnsigned(std::uint64_t max) const;
    [[noreturn]] void ThrowKindError(JsonKind wanted) const;

    std::variant<std::nullptr_t, bool, Number, std::string, JsonArray, JsonObject> data;
};

// One key and its value inside a JsonObject.
struct JsonMember {
    std::string key;
    JsonValue value;
    friend bool operator==(const JsonMember&, const JsonMember&) = default;
};

} // namespace Engine
