/*
 * Checks number texts against the JSON grammar and writes floating-point values as literals. The
 * checks walk the text once with a shared position, and both writers share one template.
 */
#include "engine/json/JsonNumberText.hpp"

#include "engine/json/JsonError.hpp"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Moves past a run of digits; false when there was none.
bool SkipDigits(std::string_view text, std::size_t& position) {
    const std::size_t start = position;
    while (position < text.size() && IsDigit(text[position])) {
        ++position;
    }
    return position > start;
}

// Instantiated per type so that a float gets its own shortest digits: 0.1f gives "0.1", where
// widening it to double first would give "0.10000000149011612".
template <class T> std::string ShortestText(T value) {
    if (!std::isfinite(value)) {
        throw JsonError("A NaN or infinite number has no JSON form");
    }
    // The shortest form of a double takes at most 24 characters, so the conversion cannot run out
    // of room.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    // Keep the value a fractional literal, so that it is not read back as an integer.
    if (text.find_first_of(".e") == std::string::npos) {
        // 3.0 comes out as "3" and becomes "3.0"; "1e+20" already has an exponent and stays as it
        // is.
        text += ".0";
    }
    return text;
}

} // namespace

bool JsonNumberText::IsLiteral(std::string_view text) {
    std::size_t position = 0;
    if (position < text.size() && text[position] == '-') {
        ++position;
    }
    // A leading zero ends the integer part, so "01" stops at the 1 and fails the final length
    // check.
    if (position < text.size() && text[position] == '0') {
        ++position;
    } else if (!SkipDigits(text, position)) {
        return false;
    }
    if (position < text.size() && text[position] == '.') {
        ++position;
        if (!SkipDigits(text, position)) {
            return false;
        }
    }
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        ++position;
        if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
            ++position;
        }
        if (!SkipDigits(text, position)) {
            return false;
        }
    }
    return position == text.size();
}

bool JsonNumberText::IsIntegerLiteral(std::string_view text) {
    // "1e3" is a valid literal but not an integer one, even though its value is whole.
    return IsLiteral(text) && text.find_first_of(".eE") == std::string_view::npos;
}

std::string JsonNumberText::Shortest(double value) {
    return ShortestText(value);
}
std::string JsonNumberText::Shortest(float value) {
    return ShortestText(value);
}

} // namespace Engine
