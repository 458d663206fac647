#include "engine/text/EmojiSequence.hpp"
#include "engine/text/Utf8.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Utf8, DecodesAndReplacesBrokenSequencesByteByByte) {
    struct Case {
        const char* bytes;
        std::vector<char32_t> expected;
    };
    const Case cases[] = {
        {"a\xC3\xA9", {U'a', 0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x92\xB0", {0x1F4B0}},
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},             // overlong
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}}, // a surrogate
        {"\xE2\x82", {0xFFFD, 0xFFFD}},             // cut short
        {"\xFF"
         "b",
         {0xFFFD, U'b'}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> decoded;
        for (const CodePoint& point : Utf8::Decode(c.bytes)) {
            decoded.push_back(point.value);
        }
        EXPECT_EQ(decoded, c.expected) << c.bytes;
    }
    std::string encoded;
    for (char32_t v : {U'a', char32_t{0xE9}, char32_t{0x20AC}, char32_t{0x1F4B0}}) {
        Utf8::Append(encoded, v);
    }
    EXPECT_EQ(encoded, "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x92\xB0");
}

TEST(EmojiSequence, LengthOfTheSequenceStartingAtACodePoint) {
    // The text font here draws the star and the heart as text glyphs.
    const EmojiSequence::GlyphQuery textFont = [](char32_t v) { return v == 0x2605 || v == 0x2764 || v < 0x2000; };
    struct Case {
        const char* text;
        std::size_t length;
    };
    const Case cases[] = {
        {"\xF0\x9F\x92\xB0", 1},                             // money bag
        {"\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD", 2},             // thumbs up, skin tone
        {"\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x8D\xB3", 3}, // cook: man, joiner, pan
        {"\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7", 2},             // a flag: two regional indicators
        {"1\xEF\xB8\x8F\xE2\x83\xA3", 3},                    // keycap one
        {"1", 0},                                            // a plain digit
        {"\xE2\x98\x85", 0},                                 // star: a text glyph
        {"\xE2\x9D\xA4\xEF\xB8\x8F", 2},                     // heart asking for emoji presentation
        {"\xE2\x9A\xA1", 1},                                 // lightning: no text glyph
        {"\xF0\x9F\x92\xB0\xEF\xB8\x8E", 0},                 // asked for text presentation
        {"a", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EmojiSequence::LengthAt(Utf8::Decode(c.text), 0, textFont), c.length) << c.text;
    }
    EXPECT_EQ(EmojiSequence::LengthAt({}, 0, textFont), 0u);
}

} // namespace
} // namespace Engine
