/*
 * Turns a floating-point value into the shortest text that reads back to it. Format answers NaN,
 * the infinities and zeros itself; for other values it lets std::to_chars find the shortest
 * digits, splits that scientific text into sign, digits and exponent, and has Layout join them
 * again in plain or scientific form. The two public overloads differ in the type and in the plain
 * limit they pass, 15 or 7.
 */
#include "engine/numeric/RoundTripText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace Engine {

namespace {

// digits d1d2...dn with the decimal exponent of d1, laid out like the general format.
std::string Layout(bool negative, std::string_view digits, int exponent, int plainLimit) {
    std::string text = negative ? "-" : "";
    const int count = static_cast<int>(digits.size());
    // "position" counts the digits before the point.
    const int position = exponent + 1;
    // As many digits before the point as the type's precision, or as the shortest form has.
    if (position > std::max(count, plainLimit) || position < -3) {
        // 1e20 has position 21, beyond 15, and becomes "1E+20".
        text += digits.substr(0, 1);
        if (count > 1) {
            text += '.';
            text += digits.substr(1);
        }
        text += exponent < 0 ? "E-" : "E+";
        const int magnitude = std::abs(exponent);
        if (magnitude < 10) {
            text += '0';
        }
        text += std::to_string(magnitude);
    } else if (position <= 0) {
        // For 0.0001 the exponent is -4 and position -3, so three zeros follow the point.
        text += "0.";
        text.append(static_cast<std::size_t>(-position), '0');
        text += digits;
    } else if (position >= count) {
        text += digits;
        text.append(static_cast<std::size_t>(position - count), '0');
    } else {
        text += digits.substr(0, static_cast<std::size_t>(position));
        text += '.';
        text += digits.substr(static_cast<std::size_t>(position));
    }
    return text;
}

template <typename Real> std::string Format(Real value, int plainLimit) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    if (value == 0) {
        // Negative zero equals zero in a comparison, so only signbit can tell them apart.
        return std::signbit(value) ? "-0" : "0";
    }
    // The shortest scientific form: "-d.ddde+XX".
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    std::string digits(text.substr(0, 1));
    // "1.25e+02" has its e at index 4, so "25" joins the "1"; in "1e+20" e is 1 and there is no
    // fraction.
    if (e > 1) {
        digits += text.substr(2, e - 2);
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(e + 1);
    if (exponentText.front() == '+') {
        // std::from_chars takes a minus sign but rejects a plus.
        exponentText.remove_prefix(1);
    }
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
    return Layout(negative, digits, exponent, plainLimit);
}

} // namespace

std::string RoundTripText(double value) {
    return Format(value, 15);
}

std::string RoundTripText(float value) {
    return Format(value, 7);
}

} // namespace Engine
