/*
 * Splits a task row's parameter text into owned pieces once, then converts a piece to a number
 * each time one is asked for. Integer and Amount both go through Text, which checks the position,
 * and trim the piece before parsing. A number must use up the whole trimmed piece; otherwise
 * BadParameter builds an error with the position and the trimmed text.
 */
#include "game/tasks/TaskParameters.hpp"

#include "game/tasks/TaskText.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Quelt {

namespace {

std::runtime_error BadParameter(std::size_t index, std::string_view text, std::string_view wanted) {
    return std::runtime_error("Task parameter " + std::to_string(index) + " (\"" + std::string(text) + "\") is not " +
                              std::string(wanted));
}

// "1,500.75" without its group separators; commas may stand only among the integer digits.
bool RemoveGroupSeparators(std::string_view text, std::string& plain) {
    const std::size_t point = text.find('.');
    const std::string_view integerPart = text.substr(0, point);
    for (std::size_t i = 0; i < integerPart.size(); ++i) {
        const char c = integerPart[i];
        if (c == ',') {
            // A comma needs a digit on both sides: "1,500" becomes "1500", while ",500" and
            // "1,,500" are refused.
            const bool betweenDigits = i > 0 && std::isdigit(static_cast<unsigned char>(integerPart[i - 1])) &&
                                       i + 1 < integerPart.size() &&
                                       std::isdigit(static_cast<unsigned char>(integerPart[i + 1]));
            if (!betweenDigits) {
                return false;
            }
            continue;
        }
        plain.push_back(c);
    }
    if (point != std::string_view::npos) {
        // The part from the point on is copied as it stands, so in "1.5,0" the comma survives and
        // Amount's check for unread characters rejects it.
        plain.append(text.substr(point));
    }
    return true;
}

} // namespace

TaskParameters::TaskParameters(std::string_view text) : pieces(Split(text)) {}

std::vector<std::string> TaskParameters::Split(std::string_view text) {
    std::vector<std::string> result;
    std::size_t start = 0;
    // For "5;;abc" the pieces are "5" and "abc": the empty middle is dropped, so "abc" has index
    // 1, not 2. When start equals the size, the last pass finds an empty piece and adds nothing.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        if (end > start) {
            result.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return result;
}

const std::string& TaskParameters::Text(std::size_t index) const {
    if (index >= pieces.size()) {
        throw std::runtime_error("Task parameter " + std::to_string(index) + " is missing");
    }
    return pieces[index];
}

std::int32_t TaskParameters::Integer(std::size_t index) const {
    const std::string_view text = TrimTaskText(Text(index));
    std::string_view digits = text;
    // std::from_chars does not accept a leading plus, so it is taken off first.
    if (!digits.empty() && digits.front() == '+') {
        digits.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses leftovers such as the "a" of "12a" or the ".0" of "12.0"; a value like
    // 2147483648 sets error because it does not fit 32 bits.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw BadParameter(index, text, "a whole number");
    }
    return value;
}

double TaskParameters::Amount(std::size_t index) const {
    const std::string_view text = TrimTaskText(Text(index));
    std::string plain;
    const bool grouped = RemoveGroupSeparators(text, plain);
    std::string_view number = plain;
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
    }
    // Digits must lead (after a sign): this keeps out "inf", "nan" and hexadecimal forms.
    const std::size_t firstDigit = !number.empty() && number.front() == '-' ? 1 : 0;
    // A leading point is allowed too, so ".5" and "-.5" pass this test.
    const bool startsWell = firstDigit < number.size() &&
                            (std::isdigit(static_cast<unsigned char>(number[firstDigit])) || number[firstDigit] == '.');
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(number.data(), number.data() + number.size(), value, std::chars_format::general);
    // A misplaced comma is only reported here, after parsing, so that each way of failing gives
    // the same message.
    if (!grouped || !startsWell || error != std::errc() || end != number.data() + number.size() ||
        !std::isfinite(value)) {
        throw BadParameter(index, text, "a number");
    }
    return value;
}

} // namespace Quelt
