/*
 * Splits a decimal text into whole and fraction digits and writes a short amount from them,
 * working on characters alone, so no number type limits its length.
 */
#include "game/money/GameCurrencyFormatter.hpp"

#include <algorithm>

namespace Quelt {

std::string GameCurrencyFormatter::FormatCurrency(std::string_view number, bool decimals, bool minusSign) {
    if (number.empty()) {
        return "0";
    }
    // A text of nothing but "-" becomes empty here and ends as "0" through the integer fallback
    // below.
    if (!minusSign) {
        while (!number.empty() && number.front() == '-') {
            number.remove_prefix(1);
        }
        while (!number.empty() && number.back() == '-') {
            number.remove_suffix(1);
        }
    }

    const std::size_t point = number.find('.');
    std::string_view integer = number.substr(0, point);
    std::string_view fraction;
    if (point != std::string_view::npos) {
        fraction = number.substr(point + 1);
        fraction = fraction.substr(0, fraction.find('.'));
        while (!fraction.empty() && fraction.back() == '0') {
            fraction.remove_suffix(1);
        }
    }
    while (!integer.empty() && integer.front() == '0') {
        integer.remove_prefix(1);
    }
    if (integer.empty()) {
        integer = "0";
    }

    const std::size_t length = integer.size();
    std::string result;
    if (length <= 3) {
        result = integer;
        if (decimals && !fraction.empty()) {
            result += '.';
            result += fraction;
        }
        return result;
    }
    // For "1234567" the length 7 gives power 2 and lead 1, hence "1.23M". The cap keeps the index
    // inside Suffixes: 37 digits give power 11 and lead 4.
    const std::size_t power = std::min<std::size_t>((length - 1) / 3, Suffixes.size() - 1);
    const std::size_t lead = length - 3 * power;
    result.reserve(lead + 3 + 2);
    result = integer.substr(0, lead);
    result += '.';
    result += integer.substr(lead, std::min<std::size_t>(2, length - lead));
    result += Suffixes[power];
    return result;
}

} // namespace Quelt
