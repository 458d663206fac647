/*
 * Builds altered copies of text with plain ASCII range tests, so the result does not depend on the
 * locale.
 */
#include "utility/general/StringUtility.hpp"

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

} // namespace

std::string StringUtility::CapitalizeFirstLetter(std::string_view text) {
    std::string result(text);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') {
        result[0] = static_cast<char>(result[0] - 'a' + 'A');
    }
    return result;
}

std::string StringUtility::SeparatePascalCaseWords(std::string_view text) {
    std::string result;
    // Twice the length covers the worst case, a text of capitals only.
    result.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Runs of capitals are split letter by letter: "HTTPCode" gives "H T T P Code".
        if (i > 0 && IsUpper(text[i])) {
            result.push_back(' ');
        }
        result.push_back(text[i]);
    }
    return result;
}
