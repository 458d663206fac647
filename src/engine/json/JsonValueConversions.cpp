// The general conversions of JsonValue: from whatever a document holds to the number, boolean or text
// a reader asks for, with every range checked before a value is narrowed.
#include "engine/json/JsonNumberText.hpp"
#include "engine/json/JsonValue.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace Engine {
namespace {

// An integer held as sign and size, so that both the lowest int64 and the highest uint64 fit. When
// overflow is set, magnitude is not the number's value and must not be used.
struct IntegerMagnitude {
    bool negative = false;
    std::uint64_t magnitude = 0;
    bool overflow = false;
};

// Text of an optional sign and one or more digits; none for anything else.
std::optional<IntegerMagnitude> ReadIntegerText(std::string_view text) {
    IntegerMagnitude result;
    std::size_t position = 0;
    if (position < text.size() && (text[position] == '-' || text[position] == '+')) {
        result.negative = text[position] == '-';
        ++position;
    }
    // Empty text and a lone sign both end here, since no digit follows.
    if (position == text.size()) {
        return std::nullopt;
    }
    constexpr std::uint64_t limit = std::numeric_limits<std::uint64_t>::max();
    for (; position < text.size(); ++position) {
        const char c = text[position];
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Tests before multiplying, because the product itself could wrap. The limit is
        // 18446744073709551615: with 1844674407370955161 read so far, a next digit 5 still fits
        // and gives exactly the limit, while a 6 lowers the bound to 1844674407370955160 and
        // counts as overflow.
        if (result.magnitude > (limit - digit) / 10) {
            // The loop goes on after an overflow, so a later character that is no digit still
            // makes the whole text "not an integer" instead of "out of range".
            result.overflow = true;
        } else {
            result.magnitude = result.magnitude * 10 + digit;
        }
    }
    return result;
}

std::string_view TrimWhiteSpace(std::string_view text) {
    const auto isSpace = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Reads decimal text as T; a value too small for T reads as zero, one too large is an error.
template <class T> std::optional<T> ReadFloatingText(std::string_view text) {
    // std::from_chars takes a leading minus but no plus, so "+2.5" is handed over as "2.5".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    T value{};
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, value);
    // The same error code stands for too large and too small, and value is left unset by it.
    // Reading again as long double tells them apart: for a float, "1e50" is above the maximum and
    // fails, while "1e-50" narrows to zero.
    if (result.ec == std::errc::result_out_of_range) {
        long double wide = 0;
        result = std::from_chars(text.data(), end, wide);
        if (result.ec != std::errc() || std::fabs(wide) > static_cast<long double>(std::numeric_limits<T>::max())) {
            return std::nullopt;
        }
        value = static_cast<T>(wide);
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    // Stopping before the end means trailing characters, as in "1.5x". The finite check is needed
    // because from_chars also accepts texts such as "inf" and "nan".
    if (result.ptr != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Being [[noreturn]], it can end a switch case in the conversions below without a return statement
// after it.
[[noreturn]] void ThrowNotConvertible(const std::string& shown, const char* target) {
    throw JsonError("Cannot convert JSON " + shown + " to " + target);
}

// What an integer is read from: exact digits, or a fractional value still to be rounded.
struct IntegerSource {
    std::string shown;
    // At most one of the two optionals is set. Both stay empty when a fractional literal does not
    // fit a double, which the callers turn into a range error.
    std::optional<IntegerMagnitude> integer;
    std::optional<double> fractional;
};

IntegerSource ReadIntegerSource(const JsonValue& value) {
    IntegerSource source;
    switch (value.Kind()) {
    case JsonKind::Bool:
        source.shown = value.AsBool() ? "true" : "false";
        source.integer = IntegerMagnitude{false, value.AsBool() ? 1u : 0u, false};
        break;
    case JsonKind::Number:
        source.shown = value.NumberLiteral();
        if (value.IsInteger()) {
            // Integer literals never pass through double, so 9007199254740993 keeps its last
            // digit, which a double would lose.
            source.integer = ReadIntegerText(source.shown);
        } else {
            source.fractional = ReadFloatingText<double>(source.shown);
        }
        break;
    case JsonKind::String:
        source.shown = "\"" + value.AsString() + "\"";
        // The white space is trimmed for reading only: " 7 " gives 7, while an error message shows
        // the string as it was, spaces included.
        source.integer = ReadIntegerText(TrimWhiteSpace(value.AsString()));
        if (!source.integer) {
            ThrowNotConvertible("string " + source.shown, "an integer");
        }
        break;
    default:
        ThrowNotConvertible(ToString(value.Kind()), "an integer");
    }
    return source;
}

// Reports the bounds of the requested type, which the callers pass down, not those of the 64-bit
// type used for the calculation.
template <class T> [[noreturn]] void ThrowRange(const IntegerSource& source, T min, T max) {
    throw JsonError("JSON value " + source.shown + " is outside the range " + std::to_string(min) + " to " +
                    std::to_string(max) + " of the integer it is read into");
}

} // namespace

std::int64_t JsonValue::ToSigned(std::int64_t min, std::int64_t max) const {
    const IntegerSource source = ReadIntegerSource(*this);
    if (const std::optional<IntegerMagnitude>& integer = source.integer) {
        // The negative side reaches one further than the positive one. Negating min directly would
        // overflow for the lowest int64, so one is added before the negation and again after it:
        // for min -128 this gives -(-127) + 1 = 128.
        const std::uint64_t limit =
            integer->negative ? static_cast<std::uint64_t>(-(min + 1)) + 1 : static_cast<std::uint64_t>(max);
        if (integer->overflow || integer->magnitude > limit) {
            ThrowRange(source, min, max);
        }
        // Zero has to leave here even with a minus sign, because the subtraction below would wrap
        // around for "-0".
        if (!integer->negative || integer->magnitude == 0) {
            return static_cast<std::int64_t>(integer->magnitude);
        }
        // Subtracting one first keeps the cast in range, since a magnitude of 2^63 has no positive
        // int64. For 128 the steps are -(127) - 1 = -128.
        return -static_cast<std::int64_t>(integer->magnitude - 1) - 1;
    }
    // A fractional literal: rounded to the nearest whole number, ties to even.
    const double rounded = source.fractional ? std::nearbyint(*source.fractional) : std::nan("");
    const double lowest = static_cast<double>(min); // -2^(n-1), exact
    // The upper bound is exclusive and derived from min, because the highest int64 has no exact
    // double. For an 8-bit target 127.4 rounds to 127 and passes, while 127.5 rounds to 128 and
    // fails. The condition is written as a negation so that NaN, which fails every comparison, is
    // refused too.
    if (!(rounded >= lowest && rounded < -lowest)) {
        ThrowRange(source, min, max);
    }
    return static_cast<std::int64_t>(rounded);
}

std::uint64_t JsonValue::ToUnsigned(std::uint64_t max) const {
    const IntegerSource source = ReadIntegerSource(*this);
    if (const std::optional<IntegerMagnitude>& integer = source.integer) {
        // A minus sign is accepted only in front of zero, so "-0" gives 0 and "-1" is a range
        // error.
        if (integer->overflow || integer->magnitude > max || (integer->negative && integer->magnitude != 0)) {
            ThrowRange(source, std::uint64_t{0}, max);
        }
        return integer->magnitude;
    }
    const double rounded = source.fractional ? std::nearbyint(*source.fractional) : std::nan("");
    // Halving first avoids max + 1, which would wrap to 0 for the full 64-bit range. For max 255
    // it is (127 + 1) * 2 = 256.
    const double beyond = static_cast<double>(max / 2 + 1) * 2.0; // 2^n, exact
    // A value such as -0.4 rounds to negative zero, which compares equal to 0.0 and gives 0. With
    // max 255, 255.5 rounds to 256 and is refused.
    if (!(rounded >= 0.0 && rounded < beyond)) {
        ThrowRange(source, std::uint64_t{0}, max);
    }
    return static_cast<std::uint64_t>(rounded);
}

double JsonValue::ToDouble() const {
    switch (Kind()) {
    case JsonKind::Bool:
        return AsBool() ? 1.0 : 0.0;
    case JsonKind::Number:
        if (const std::optional<double> value = ReadFloatingText<double>(NumberLiteral())) {
            return *value;
        }
        ThrowNotConvertible("number " + NumberLiteral(), "a double: it is too large");
    case JsonKind::String:
        if (const std::optional<double> value = ReadFloatingText<double>(TrimWhiteSpace(AsString()))) {
            return *value;
        }
        ThrowNotConvertible("string \"" + AsString() + "\"", "a double");
    default:
        ThrowNotConvertible(ToString(Kind()), "a double");
    }
}

float JsonValue::ToFloat() const {
    switch (Kind()) {
    case JsonKind::Bool:
        return AsBool() ? 1.0f : 0.0f;
    case JsonKind::Number:
        if (const std::optional<float> value = ReadFloatingText<float>(NumberLiteral())) {
            return *value;
        }
        ThrowNotConvertible("number " + NumberLiteral(), "a float: it is too large");
    case JsonKind::String:
        if (const std::optional<float> value = ReadFloatingText<float>(TrimWhiteSpace(AsString()))) {
            return *value;
        }
        ThrowNotConvertible("string \"" + AsString() + "\"", "a float");
    default:
        ThrowNotConvertible(ToString(Kind()), "a float");
    }
}

bool JsonValue::ToBoolean() const {
    switch (Kind()) {
    case JsonKind::Bool:
        return AsBool();
    case JsonKind::Number:
        if (IsInteger()) {
            // An integer is not zero as soon as it has a character other than '-' and '0'. Looking
            // at the text works for any length, even where the number would overflow every integer
            // type.
            return NumberLiteral().find_first_not_of("-0") != std::string::npos;
        }
        return ToDouble() != 0.0;
    case JsonKind::String: {
        const std::string_view text = TrimWhiteSpace(AsString());
        auto equalsIgnoringCase = [&](std::string_view word) {
            if (text.size() != word.size()) {
                return false;
            }
            for (std::size_t i = 0; i < word.size(); ++i) {
                const char c = text[i];
                // Only the document's letter is lowered, so the word passed in must be lower case
                // already. The folding covers ASCII letters alone and does not depend on the
                // locale.
                if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != word[i]) {
                    return false;
                }
            }
            return true;
        };
        if (equalsIgnoringCase("true")) {
            return true;
        }
        if (equalsIgnoringCase("false")) {
            return false;
        }
        ThrowNotConvertible("string \"" + AsString() + "\"", "a boolean");
    }
    default:
        ThrowNotConvertible(ToString(Kind()), "a boolean");
    }
}

// Gives the raw content: a string comes back without quotes or escapes, unlike the text from
// Dump().
std::string JsonValue::ToText() const {
    switch (Kind()) {
    case JsonKind::String:
        return AsString();
    case JsonKind::Number:
        return NumberLiteral();
    case JsonKind::Bool:
        return AsBool() ? "true" : "false";
    default:
        ThrowNotConvertible(ToString(Kind()), "a text");
    }
}

} // namespace Engine
