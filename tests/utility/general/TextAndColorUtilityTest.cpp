/*
 * Pins down small text and colour helpers by comparing fixed inputs with exact results. The cases
 * lean towards edges: empty strings, text that needs no change, and a colour that cannot be
 * parsed.
 */
#include "utility/general/ColorUtility.hpp"
#include "utility/general/StringUtility.hpp"

#include <gtest/gtest.h>

namespace {

TEST(StringUtility, SeparatePascalCaseWords) {
    // A space goes before each capital except one at the very start, with no grouping of capital
    // runs, which is why "ABC" comes out as three words.
    const std::pair<const char*, const char*> cases[] = {{"HelloWorld", "Hello World"},
                                                         {"ABC", "A B C"},
                                                         {"", ""},
                                                         {"lowercase", "lowercase"},
                                                         {"helloWorld", "hello World"}};
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(StringUtility::SeparatePascalCaseWords(input), expected) << input;
    }
}

TEST(StringUtility, CapitalizeFirstLetter) {
    EXPECT_EQ(StringUtility::CapitalizeFirstLetter("vitality"), "Vitality");
    EXPECT_EQ(StringUtility::CapitalizeFirstLetter("Ok"), "Ok");
    EXPECT_EQ(StringUtility::CapitalizeFirstLetter("1st"), "1st");
    EXPECT_EQ(StringUtility::CapitalizeFirstLetter(""), "");
}

TEST(ColorUtility, ParseAndAlpha) {
    EXPECT_EQ(ColorUtility::ParseHtml("#FE7FBB").ToHtmlRgb(), "FE7FBB");
    // Unparsable text yields fully transparent black and no exception, so a caller cannot tell it
    // from a colour that really has those values.
    EXPECT_EQ(ColorUtility::ParseHtml("not a colour"), Engine::Color(0, 0, 0, 0));
    EXPECT_EQ(ColorUtility::WithA(Engine::Color(1, 0, 0, 1), 0.5f), Engine::Color(1, 0, 0, 0.5f));
}

} // namespace
