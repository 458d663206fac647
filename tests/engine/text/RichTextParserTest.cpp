/*
 * Checks how markup is split into spans and how it is reduced to plain text. Parse returns a flat
 * list in reading order, in which a span carries text, a sprite name or a line break, together
 * with the styles in force there. PlainText and Literal are tested as the two other ways to read
 * the same kind of input. Markup that is not understood is expected to survive as ordinary text.
 */
#include "engine/text/RichTextParser.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(RichTextParser, SpriteTagsQuotedUnquotedAndShort) {
    struct Case {
        const char* markup;
        const char* name;
    };
    const Case cases[] = {
        {"<sprite name=\"Money\">", "Money"},
        {"<sprite name=Money>", "Money"},
        {"<sprite name='LifeCrystal'>", "LifeCrystal"},
        {"<sprite=\"Energy\">", "Energy"},
        {"<SPRITE NAME=Hunger>", "Hunger"},
        {"<sprite name=\"Money\" tint=1>", "Money"},
        {"<sprite name=Money tint=1>", "Money"},
    };
    for (const Case& c : cases) {
        // The text on both sides makes the sprite the middle of three spans, and shows that the
        // spaces beside a tag are kept.
        const TextSpans spans = RichTextParser::Parse(std::string("10 ") + c.markup + " left");
        ASSERT_EQ(spans.size(), 3u) << c.markup;
        EXPECT_EQ(spans[0].text, "10 ");
        EXPECT_EQ(spans[1].spriteName, c.name) << c.markup;
        EXPECT_TRUE(spans[1].text.empty());
        EXPECT_EQ(spans[2].text, " left");
    }
}

TEST(RichTextParser, ColourNestsAndRestores) {
    // A closing tag returns to the enclosing colour, not straight to none: "d" is red again after
    // the green "c", and only "e" is back to having no colour.
    const TextSpans spans = RichTextParser::Parse("a<color=#FF0000>b<color=#00FF00>c</color>d</color>e");
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_FALSE(spans[0].color.has_value());
    EXPECT_EQ(spans[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(spans[2].color, Color(0, 1, 0, 1));
    EXPECT_EQ(spans[3].color, Color(1, 0, 0, 1));
    EXPECT_FALSE(spans[4].color.has_value());
    EXPECT_EQ(RichTextParser::Parse("<color=\"#0000FF\">x")[0].color, Color(0, 0, 1, 1));
    EXPECT_EQ(RichTextParser::Parse("<color=red>x")[0].color, Color(1, 0, 0, 1));
}

TEST(RichTextParser, NoBreakBoldAndLinks) {
    const TextSpans spans =
        RichTextParser::Parse("Read the <link=\"privacy_policy\"><b>Privacy</b> <nobr>Policy now</nobr></link>.");
    // The space between the bold and the unbroken words is a span of its own, since it shares
    // neither style, yet it still belongs to the link.
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].linkId, "");
    EXPECT_EQ(spans[1].text, "Privacy");
    EXPECT_TRUE(spans[1].bold);
    EXPECT_EQ(spans[1].linkId, "privacy_policy");
    EXPECT_EQ(spans[2].text, " ");
    EXPECT_FALSE(spans[2].bold);
    EXPECT_EQ(spans[3].text, "Policy now");
    EXPECT_TRUE(spans[3].noBreak);
    EXPECT_EQ(spans[3].linkId, "privacy_policy");
    EXPECT_EQ(spans[4].text, ".");
    EXPECT_FALSE(spans[4].noBreak);
    EXPECT_EQ(spans[4].linkId, "");
    EXPECT_EQ(RichTextParser::Parse("<link=terms>x</link>")[0].linkId, "terms");
}

TEST(RichTextParser, LineBreaksFromNewlineAndBr) {
    const TextSpans spans = RichTextParser::Parse("one\ntwo<br>three\r\n");
    // Three texts and three breaks: "\r\n" counts as a single break, and nothing follows the last
    // one.
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0].text, "one");
    EXPECT_TRUE(spans[1].lineBreak);
    EXPECT_EQ(spans[2].text, "two");
    EXPECT_TRUE(spans[3].lineBreak);
    EXPECT_EQ(spans[4].text, "three");
    EXPECT_TRUE(spans[5].lineBreak);
}

TEST(RichTextParser, UnknownOrBrokenTagsShowAsWritten) {
    const char* cases[] = {"a < b",   "x<unknown>y", "<color=#nothex>z", "</color>w", "</b>", "<sprite name=\"\">",
                           "<link>q", "open <",      "<sprite>"};
    for (const char* markup : cases) {
        // Unknown names, bad values, empty sprite names and closing tags without an opening one
        // all have to come back unchanged.
        EXPECT_EQ(RichTextParser::PlainText(markup), std::string(markup).substr(0)) << markup;
    }
}

TEST(RichTextParser, PlainTextDropsTagsAndSprites) {
    EXPECT_EQ(RichTextParser::PlainText("<color=#FFFFFF>+5</color> <sprite name=Energy><nobr>in total</nobr>"),
              "+5 in total");
}

TEST(RichTextParser, LiteralKeepsTagsButSplitsLines) {
    const TextSpans spans = RichTextParser::Literal("<b>x</b>\ny");
    // Only the newline is interpreted, giving text, break, text.
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].text, "<b>x</b>");
    EXPECT_TRUE(spans[1].lineBreak);
    EXPECT_EQ(spans[2].text, "y");
}

} // namespace
} // namespace Engine
