#include "engine/numeric/InvariantParse.hpp"

#include "engine/numeric/NumberScanner.hpp"
#include "engine/numeric/NumericErrors.hpp"

#include <limits>

namespace Engine::InvariantParse {

namespace {

// The scanned integer when it lies within [min, max]; digits beyond 19 never fit.
std::optional<std::int64_t> ScanInteger(std::string_view text, std::int64_t min, std::int64_t max, bool& overflow) {
    // Malformed and out-of-range text both return no value; this flag is what tells them apart.
    overflow = false;
    const auto number = ScanNumber(text, NumberStyles::Integer);
    if (!number) {
        return std::nullopt;
    }
    // The scanner stores no leading zeros, so the count reflects the size of the number and
    // "00000000000000000000005" still passes.
    if (number->digits.size() > 19) {
        overflow = true;
        return std::nullopt;
    }
    // Accumulate the magnitude unsigned: 19 digits stay below 2^64.
    std::uint64_t magnitude = 0;
    for (const char digit : number->digits) {
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(digit - '0');
    }
    // The negative side reaches one further. Negating min directly would overflow, so one is added
    // first and given back unsigned: -2147483648 yields 2147483647 + 1.
    const std::uint64_t limit =
        number->negative ? static_cast<std::uint64_t>(-(min + 1)) + 1 : static_cast<std::uint64_t>(max);
    if (magnitude > limit) {
        overflow = true;
        return std::nullopt;
    }
    if (number->negative) {
        // Negates without passing through +2^63, which int64 can't hold: that magnitude becomes
        // -(2^63 - 1) - 1. Zero is handled apart because subtracting one would wrap.
        return magnitude == 0 ? 0 : -static_cast<std::int64_t>(magnitude - 1) - 1;
    }
    return static_cast<std::int64_t>(magnitude);
}

} // namespace

int ParseInt(std::string_view text) {
    bool overflow = false;
    const auto value = ScanInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), overflow);
    // Must come before the test for a missing value, which would report an overflow as a format
    // error.
    if (overflow) {
        throw OverflowError("Value was either too large or too small for an Int32.");
    }
    if (!value) {
        throw FormatError();
    }
    return static_cast<int>(*value);
}

std::optional<int> TryParseInt(std::string_view text) {
    bool overflow = false;
    const auto value = ScanInteger(text, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), overflow);
    if (!value) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<std::int64_t> TryParseInt64(std::string_view text) {
    bool overflow = false;
    return ScanInteger(text, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                       overflow);
}

double ParseDouble(std::string_view text) {
    const auto value = TryParseDouble(text);
    if (!value) {
        throw FormatError();
    }
    return *value;
}

// Gives no value only for malformed text; a number too large for a double comes back as infinity.
std::optional<double> TryParseDouble(std::string_view text) {
    const auto number = ScanNumber(text, NumberStyles::Float | NumberStyles::AllowThousands);
    if (!number) {
        return std::nullopt;
    }
    return ToDouble(*number);
}

} // namespace Engine::InvariantParse
