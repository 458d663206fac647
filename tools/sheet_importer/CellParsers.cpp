/*
 * Converts the text of one sheet cell into a number or an exact money value. Each parser trims
 * first and accepts the cell only if all of it is consumed, returning nullopt for anything else,
 * including empty and out-of-range input. None of them reports why a cell failed.
 */
#include "CellParsers.hpp"

#include <charconv>
#include <cmath>

namespace SheetImporter {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// Strips spaces and tabs only; a line break stays and makes the parse fail. The result is a view
// into the caller's text.
std::string_view CellParsers::Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<int> CellParsers::ParseInt(std::string_view text) {
    text = Trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character without an error, so "12a" is caught only by
    // comparing the end position. It also takes no leading plus sign.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<float> CellParsers::ParseFloat(std::string_view text) {
    text = Trim(text);
    // Only plain decimal notation: no "inf", "nan" or hexadecimal forms.
    for (const char c : text) {
        if (!IsDigit(c) && c != '.' && c != '-' && c != 'e' && c != 'E' && c != '+') {
            return std::nullopt;
        }
    }
    float value = 0.0f;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Keeps the amount as digits plus a scale, with trailing zeros preserved: "1.50" gives "150" with
// scale 2. Digits are required on both sides of a point, so ".5" and "5." are refused.
std::optional<MoneyText> CellParsers::ParseMoney(std::string_view text) {
    text = Trim(text);
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) {
        text.remove_prefix(1);
    }
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view part) {
        for (const char c : part) {
            if (!IsDigit(c)) {
                return false;
            }
        }
        return true;
    };
    if (whole.empty() || !allDigits(whole) || (point != std::string_view::npos && fraction.empty()) ||
        !allDigits(fraction) || fraction.size() > 4096) {
        return std::nullopt;
    }
    std::string digits = std::string(whole) + std::string(fraction);
    const auto firstNonZero = digits.find_first_not_of('0');
    // Leading zeros go but the scale stays: "-0.050" gives "0050", then "50", then "-50" with
    // scale 3. All zeros collapse to a single "0", which never gets a minus sign.
    digits = firstNonZero == std::string::npos ? "0" : digits.substr(firstNonZero);
    if (negative && digits != "0") {
        digits.insert(digits.begin(), '-');
    }
    return MoneyText{digits, static_cast<int>(fraction.size())};
}

std::optional<double> CellParsers::ParseAmount(std::string_view text) {
    text = Trim(text);
    std::string plain;
    for (const char c : text) {
        // Commas are dropped wherever they stand, with no check of grouping: "1,234.5" gives
        // 1234.5, and "1,2" gives 12.
        if (c != ',') {
            plain.push_back(c);
        }
    }
    for (const char c : plain) {
        if (!IsDigit(c) && c != '.' && c != '-') {
            return std::nullopt;
        }
    }
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (plain.empty() || error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace SheetImporter
