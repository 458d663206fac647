/*
 * Turns typed text into a positive int or a refusal text, by trimming it, taking off one sign,
 * checking the digits and then parsing them.
 */
#include "game/ui/TypedAmount.hpp"

#include <charconv>
#include <cstdint>

namespace Quelt {

namespace {

bool IsSpace(char character) {
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool AllDigits(std::string_view text) {
    for (const char character : text) {
        if (character < '0' || character > '9') {
            return false;
        }
    }
    return !text.empty();
}

} // namespace

TypedAmount::Reading TypedAmount::Read(std::string_view text) {
    std::string_view number = Trimmed(text);
    if (number.empty()) {
        return {std::nullopt, EmptyText};
    }
    bool negative = false;
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // from_chars accepts a minus of its own, so without this check "+-5" would be read as -5 and
    // refused as not positive instead of not a number.
    if (!AllDigits(number)) {
        return {std::nullopt, NotANumberText};
    }
    int value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (error == std::errc::result_out_of_range) {
        // The sign is already gone, so -99999999999 overflows as a large number; it is reported as
        // not above 0 rather than too large.
        return {std::nullopt, negative ? NotPositiveText : TooLargeText};
    }
    if (error != std::errc() || end != number.data() + number.size()) {
        return {std::nullopt, NotANumberText};
    }
    if (negative || value <= 0) {
        return {std::nullopt, NotPositiveText};
    }
    return {value, {}};
}

} // namespace Quelt
