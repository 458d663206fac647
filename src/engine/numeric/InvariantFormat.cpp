/*
 * Expands composite patterns into text. FormatList copies literal characters and, at each opening
 * brace, lets FormatItem read the item and move the shared position past it. FormatItem calls
 * FormatValue, which brings integers and finite reals into one digits-and-point form. Render then
 * applies a pattern to that form, whether the pattern came from a standard letter or from
 * ParsePattern. Malformed input raises FormatError along the way, so no partial text is returned.
 */
#include "engine/numeric/InvariantFormat.hpp"

#include "engine/numeric/InvariantParse.hpp"
#include "engine/numeric/NumericErrors.hpp"
#include "engine/numeric/RoundTripText.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace Engine::InvariantFormat {

namespace {

constexpr int kDoubleFormatDigits = 15;
constexpr int kFloatFormatDigits = 7;
// Guards against patterns that would ask for unbounded padding.
constexpr int kMaxFormatDigits = 1000;

const char* const kBadFormat = "Format specifier was invalid.";

// A decimal value as its digits and the place of the point: digits "15075" with
// point 4 is 1507.5; point -1 with "5" is 0.005.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    // The value reads as 0.digits times ten to the power of point. Point may exceed the digit
    // count (zeros are implied before the decimal point) or be negative (zeros are implied after
    // it).
    long long point = 0;

    // Rounds half away from zero to the given number of digits after the point.
    void RoundTo(int fractionDigits) {
        // The number of leading digits to keep. For "15075" with point 4 and no fraction digits it
        // is 4, the dropped digit is 5, and "1507" becomes "1508".
        const long long keep = point + fractionDigits;
        // The cut lies at least one implied zero before the first digit, so the value rounds to
        // zero.
        if (keep < 0) {
            digits.clear();
            return;
        }
        if (keep >= static_cast<long long>(digits.size())) {
            return;
        }
        // The first dropped digit alone decides a half-away rounding. The sign is stored apart, so
        // negative values round by magnitude too.
        const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
        digits.resize(static_cast<std::size_t>(keep));
        if (!up) {
            return;
        }
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') {
            digits[--i] = '0';
        }
        // The carry ran through all kept digits, or none were kept. 9.99 at one fraction digit
        // goes "99", "00", "100" with point 2, which is 10.0; 0.05 at one digit goes from nothing
        // to "1" with point 0, which is 0.1.
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++point;
        } else {
            ++digits[i - 1];
        }
    }

    // Empty digits count as zero as well; RoundTo can leave them that way.
    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

DecimalDigits FromIntegerText(std::string text) {
    DecimalDigits value;
    if (!text.empty() && text.front() == '-') {
        value.negative = true;
        text.erase(0, 1);
    }
    // Zero is held as no digits with point 0, the same form FromReal gives it.
    value.digits = text == "0" ? "" : text;
    value.point = static_cast<long long>(value.digits.size());
    return value;
}

// The value rounded to the given number of significant digits first.
template <typename Real> DecimalDigits FromReal(Real real, int significantDigits) {
    DecimalDigits value;
    // Negative zero also ends here and loses its sign. Callers must pass finite values, since the
    // code below expects an exponent in the text.
    if (real == 0) {
        return value;
    }
    char buffer[64];
    // The precision counts digits after the point, hence one less than the significant digits. At
    // 15 digits, 0.1 + 0.2 comes out as 3.00000000000000e-01, without its binary tail.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, real, std::chars_format::scientific, significantDigits - 1);
    std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    if (text.front() == '-') {
        value.negative = true;
        text.remove_prefix(1);
    }
    const std::size_t e = text.find('e');
    for (const char c : text.substr(0, e)) {
        if (c != '.') {
            value.digits += c;
        }
    }
    // Scientific text has one digit before its point, so the place of the point is the exponent
    // plus one: 1507.5 ends in e+03 and gives 4, while 0.005 ends in e-03 and gives -2.
    value.point =
        InvariantParse::TryParseInt(text.substr(e + 1).front() == '+' ? text.substr(e + 2) : text.substr(e + 1))
            .value_or(0) +
        1;
    return value;
}

// A custom numeric pattern such as "#,##0.00": the digit placeholders and the
// literal text around them.
struct NumberPattern {
    std::string prefix;
    std::string suffix;
    int minIntegerDigits = 0;
    int minFractionDigits = 0;
    int maxFractionDigits = 0;
    bool grouping = false;
};

// Splits a pattern at its first and last placeholder character; the text outside that span becomes
// prefix and suffix. "#,##0.0#" gives grouping, at least one integer digit, and one to two
// fraction digits.
NumberPattern ParsePattern(std::string_view format) {
    NumberPattern pattern;
    const std::size_t first = format.find_first_of("0#.,");
    if (first == std::string_view::npos) {
        pattern.prefix = format;
        return pattern;
    }
    const std::size_t last = format.find_last_of("0#.,");
    pattern.prefix = format.substr(0, first);
    pattern.suffix = format.substr(last + 1);
    bool inFraction = false;
    for (const char c : format.substr(first, last - first + 1)) {
        if (c == '.') {
            inFraction = true;
        } else if (c == ',' && !inFraction) {
            pattern.grouping = true;
        } else if (c == '0' || c == '#') {
            if (inFraction) {
                ++pattern.maxFractionDigits;
                if (c == '0') {
                    // A "0" makes every fraction place up to its own mandatory, so ".#0" requires
                    // two digits.
                    pattern.minFractionDigits = pattern.maxFractionDigits;
                }
            } else if (c == '0') {
                ++pattern.minIntegerDigits;
            }
        }
    }
    if (pattern.minIntegerDigits > kMaxFormatDigits || pattern.maxFractionDigits > kMaxFormatDigits) {
        throw FormatError(kBadFormat);
    }
    return pattern;
}

// Rounding comes first because a carry can move the point, and the rest relies on the final
// digits. 1500.75 with "#,##0.0#" keeps "150075" with point 4, splits into "1500" and "75", and
// gives "1,500.75".
std::string Render(DecimalDigits value, const NumberPattern& pattern) {
    value.RoundTo(pattern.maxFractionDigits);
    const auto count = static_cast<long long>(value.digits.size());

    std::string integer;
    if (value.point > 0) {
        integer = value.digits.substr(0, static_cast<std::size_t>(std::min(value.point, count)));
        // Fills places beyond the stored digits: 1e20 has 15 digits and point 21, so six zeros
        // follow.
        integer.append(static_cast<std::size_t>(std::max(0LL, value.point - count)), '0');
    }
    // When nothing but zeros is there the search returns npos, and the min turns that into erasing
    // everything. 0.5 with "#.0" therefore gives ".5".
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size()));
    if (static_cast<int>(integer.size()) < pattern.minIntegerDigits) {
        integer.insert(0, static_cast<std::size_t>(pattern.minIntegerDigits) - integer.size(), '0');
    }
    // Runs after the padding so that padded zeros are grouped too: 7 with "0,000" gives "0,007".
    // Going from right to left keeps the remaining insert positions valid.
    if (pattern.grouping) {
        for (long long at = static_cast<long long>(integer.size()) - 3; at > 0; at -= 3) {
            integer.insert(static_cast<std::size_t>(at), 1, ',');
        }
    }

    std::string fraction;
    // Zeros between the point and the first digit: 0.005 has point -2 and gets two. The min bounds
    // them when the value is far smaller than the pattern shows.
    if (value.point < 0) {
        fraction.append(static_cast<std::size_t>(std::min<long long>(-value.point, pattern.maxFractionDigits)), '0');
    }
    if (value.point < count) {
        fraction += value.digits.substr(static_cast<std::size_t>(std::max(0LL, value.point)));
    }
    // RoundTo has already limited the digits to this length, so this only pads. The loop below
    // then drops optional zeros down to the required minimum.
    fraction.resize(static_cast<std::size_t>(pattern.maxFractionDigits), '0');
    while (static_cast<int>(fraction.size()) > pattern.minFractionDigits && fraction.back() == '0') {
        fraction.pop_back();
    }

    std::string text = pattern.prefix;
    // Tested after rounding, so -0.001 with "0.00" gives "0.00". The sign goes between the prefix
    // and the digits.
    if (value.negative && !value.IsZero()) {
        text += '-';
    }
    text += integer;
    if (!fraction.empty()) {
        text += '.';
        text += fraction;
    }
    return text + pattern.suffix;
}

// "D<n>", "F<n>" or "N<n>": a letter and an optional digit count.
bool IsStandardFormat(std::string_view format, char& letter, int& digits) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format.front()))) {
        return false;
    }
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format.front())));
    const std::string_view rest = format.substr(1);
    digits = -1;
    if (!rest.empty()) {
        if (rest.size() > 3 || rest.find_first_not_of("0123456789") != std::string_view::npos) {
            throw FormatError(kBadFormat);
        }
        digits = InvariantParse::ParseInt(rest);
    }
    return true;
}

// Sign and digits, padded with zeros to at least minDigits.
std::string IntegerText(const DecimalDigits& value, int minDigits) {
    std::string text = value.negative ? "-" : "";
    // Zero has no stored digits but is written as "0", so it counts as one: "D2" of 0 gives "00".
    // A minDigits of 0 or -1 adds no padding.
    const std::size_t count = value.digits.empty() ? 1 : value.digits.size();
    if (static_cast<int>(count) < minDigits) {
        text.append(static_cast<std::size_t>(minDigits) - count, '0');
    }
    text.append(value.digits.empty() ? std::string_view("0") : std::string_view(value.digits));
    return text;
}

std::string FormatInteger(DecimalDigits value, std::string_view format) {
    if (format.empty()) {
        return IntegerText(value, 0);
    }
    char letter = 0;
    int digits = 0;
    if (IsStandardFormat(format, letter, digits)) {
        if (letter == 'D') {
            return IntegerText(value, digits);
        }
        if (letter == 'F' || letter == 'N') {
            // Two fraction digits when no count is given: "N" of 1234 gives "1,234.00".
            const int fraction = digits < 0 ? 2 : digits;
            return Render(std::move(value), {"", "", 1, fraction, fraction, letter == 'N'});
        }
        throw FormatError(kBadFormat);
    }
    return Render(std::move(value), ParsePattern(format));
}

std::string FormatReal(DecimalDigits value, std::string_view format) {
    char letter = 0;
    int digits = 0;
    if (IsStandardFormat(format, letter, digits)) {
        if (letter == 'F' || letter == 'N') {
            const int fraction = digits < 0 ? 2 : digits;
            return Render(std::move(value), {"", "", 1, fraction, fraction, letter == 'N'});
        }
        throw FormatError(kBadFormat);
    }
    return Render(std::move(value), ParsePattern(format));
}

template <typename Real> std::string FormatFloating(Real real, std::string_view format, int significantDigits) {
    // NaN and infinities ignore the format, since they have no digits that FromReal could read.
    if (format.empty() || !std::isfinite(real)) {
        return RoundTripText(real);
    }
    return FormatReal(FromReal(real, significantDigits), format);
}

// Reads the item after "{" up to its "}"; pos is left after the "}".
std::string FormatItem(std::string_view pattern, std::size_t& pos, std::initializer_list<FormatArgument> arguments) {
    const auto isDigit = [&](std::size_t at) {
        return at < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[at]));
    };
    std::size_t index = 0;
    if (!isDigit(pos)) {
        throw FormatError();
    }
    while (isDigit(pos)) {
        index = index * 10 + static_cast<std::size_t>(pattern[pos++] - '0');
        // Checked after each digit, so a long run of digits can't overflow the index.
        if (index > 1'000'000) {
            throw FormatError();
        }
    }
    long long alignment = 0;
    if (pos < pattern.size() && pattern[pos] == ',') {
        const std::size_t start = ++pos;
        if (pos < pattern.size() && pattern[pos] == '-') {
            ++pos;
        }
        while (isDigit(pos)) {
            ++pos;
        }
        // An empty width or a lone "-" gives no value here and is rejected like one out of bounds.
        const auto width = InvariantParse::TryParseInt(pattern.substr(start, pos - start));
        if (!width || *width > kMaxFormatDigits || *width < -kMaxFormatDigits) {
            throw FormatError();
        }
        alignment = *width;
    }
    std::string_view format;
    if (pos < pattern.size() && pattern[pos] == ':') {
        // The format runs to the first closing brace, so it can't contain one itself.
        const std::size_t end = pattern.find('}', pos);
        if (end == std::string_view::npos) {
            throw FormatError();
        }
        format = pattern.substr(pos + 1, end - pos - 1);
        pos = end;
    }
    if (pos >= pattern.size() || pattern[pos] != '}') {
        throw FormatError();
    }
    ++pos;
    if (index >= arguments.size()) {
        throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the "
                          "argument list.");
    }
    std::string text = FormatValue(*(arguments.begin() + index), format);
    // The width is a minimum and longer text is not cut. "{0,5}" of 42 puts three spaces before
    // it, "{0,-5}" three after.
    const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    if (text.size() < width) {
        if (alignment > 0) {
            text.insert(0, width - text.size(), ' ');
        } else {
            text.append(width - text.size(), ' ');
        }
    }
    return text;
}

} // namespace

std::string FormatValue(const FormatArgument& argument, std::string_view format) {
    const auto& value = argument.Get();
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return FormatInteger(FromIntegerText(std::to_string(*integer)), format);
    }
    if (const auto* big = std::get_if<BigInteger>(&value)) {
        return FormatInteger(FromIntegerText(big->ToString()), format);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return FormatFloating(*real, format, kDoubleFormatDigits);
    }
    if (const auto* single = std::get_if<float>(&value)) {
        return FormatFloating(*single, format, kFloatFormatDigits);
    }
    // Text is the one alternative left; its format is ignored.
    return std::get<std::string>(value);
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    result.reserve(pattern.size() + 16);
    std::size_t pos = 0;
    while (pos < pattern.size()) {
        const char c = pattern[pos];
        if (c == '{' || c == '}') {
            // Doubled braces are tested before an item is opened, so "{{0}}" gives the literal
            // "{0}". A single closing brace outside an item is an error.
            if (pos + 1 < pattern.size() && pattern[pos + 1] == c) {
                result += c;
                pos += 2;
                continue;
            }
            if (c == '}') {
                throw FormatError();
            }
            ++pos;
            result += FormatItem(pattern, pos, arguments);
            continue;
        }
        result += c;
        ++pos;
    }
    return result;
}

} // namespace Engine::InvariantFormat
