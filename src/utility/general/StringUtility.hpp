#pragma once

#include <string>
#include <string_view>

// Text helpers (ASCII letters change case; other characters pass through unchanged).
class StringUtility {
public:
    // The first character in upper case, the rest unchanged; the empty text stays empty.
    static std::string CapitalizeFirstLetter(std::string_view text);
    // A space before every upper-case letter except the first character: "HelloWorld" gives "Hello World".
    static std::string SeparatePascalCaseWords(std::string_view text);
};
