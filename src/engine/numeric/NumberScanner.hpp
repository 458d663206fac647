#pragma once

#include "engine/numeric/NumberStyles.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// A number text taken apart: the value is digits x 10^(exponent - fractionDigits).
struct ScannedNumber {
    bool negative = false;
    // The significant digits without leading zeros or group separators; empty for zero.
    std::string digits;
    // How many digits stood after the decimal point.
    std::int64_t fractionDigits = 0;
    // The exponent part, saturated at +-kExponentLimit so that no input overflows it.
    std::int64_t exponent = 0;

    static constexpr std::int64_t kExponentLimit = 1'000'000'000;

    bool IsZero() const { return digits.empty(); }
    // The power of ten the digits are multiplied by.
    std::int64_t Power() const { return exponent - fractionDigits; }
};

// Reads a number text of the given styles. Gives no value when the text is not
// such a number; never throws.
std::optional<ScannedNumber> ScanNumber(std::string_view text, NumberStyles styles);

// The nearest double or float to a scanned number; beyond the range an infinity,
// below it a zero, both with the number's sign. Independent of the C locale.
double ToDouble(const ScannedNumber& number);
float ToFloat(const ScannedNumber& number);

// The white space that number texts may carry: space and the controls tab to carriage return.
constexpr bool IsNumberWhiteSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace Engine
