/*
 * Checks how marked-up text is turned into lines, runs, inline sprites and link areas. A test
 * describes the box and style in TextSettings, calls Layout and inspects the result it returns.
 * Expected sizes are mostly derived from other layouts or from LineHeight and InlineSize, so few
 * exact glyph widths are written into the tests. The fixture supplies the shared fonts and a
 * registry with two sprites. The last test feeds random markup through the same path and checks
 * only rules that must hold for any input.
 */
#include "engine/text/TextLayoutEngine.hpp"

#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>

namespace Engine {
namespace {

class TextLayoutEngineTest : public ::testing::Test {
protected:
    TextLayoutEngineTest() : engine(FontLibrary::Shared(), sprites) {
        // Twice as wide as it is high; the inline sprite test relies on this ratio. The engine
        // already exists at this point and still finds sprites added here.
        sprites.Add(Sprite::Make("Money", Image(20, 10, Color::White())));
        sprites.Add(Sprite::Make("Energy", Image(10, 10, Color::White())));
    }

    // A width of 0 means no wrapping, which the tests use to measure the natural width of a text.
    TextSettings Settings(float width = 0.0f) const {
        TextSettings settings;
        settings.fontSize = 20.0f;
        settings.boxWidth = width;
        return settings;
    }

    // Collects the text of the lines so that a whole wrapping result can be compared at once.
    std::vector<std::string> LineTexts(const TextLayout& layout) const {
        std::vector<std::string> texts;
        for (std::size_t i = 0; i < layout.Lines().size(); ++i) {
            texts.push_back(layout.LineText(static_cast<int>(i)));
        }
        return texts;
    }

    // Declared before the engine because members are constructed in declaration order and the
    // engine's constructor takes the registry.
    SpriteRegistry sprites;
    TextLayoutEngine engine;
};

TEST_F(TextLayoutEngineTest, WrapsAtSpacesWithinTheWidth) {
    const auto wide = engine.Layout("one two three four", Settings());
    ASSERT_EQ(wide->Lines().size(), 1u);
    const float full = wide->Width();

    // At 60% of the full width "three" no longer fits behind "one two". The space at the break
    // belongs to neither line, as the expected texts show.
    const auto narrow = engine.Layout("one two three four", Settings(full * 0.6f));
    EXPECT_EQ(LineTexts(*narrow), (std::vector<std::string>{"one two", "three four"}));
    for (const TextLine& line : narrow->Lines()) {
        EXPECT_LE(line.width, full * 0.6f);
    }
    EXPECT_FLOAT_EQ(narrow->Height(), 2.0f * engine.LineHeight(20.0f));
}

TEST_F(TextLayoutEngineTest, NoBreakKeepsWordsTogether) {
    const auto plain = engine.Layout("aa bb cc", Settings());
    // 70% has room for two of the three words. Plain text therefore breaks before "cc", while the
    // unbroken pair moves to the second line as a whole.
    const float width = plain->Width() * 0.7f;
    EXPECT_EQ(LineTexts(*engine.Layout("aa bb cc", Settings(width))), (std::vector<std::string>{"aa bb", "cc"}));
    EXPECT_EQ(LineTexts(*engine.Layout("aa <nobr>bb cc</nobr>", Settings(width))),
              (std::vector<std::string>{"aa", "bb cc"}));
}

TEST_F(TextLayoutEngineTest, LongWordIsCutBetweenCharacters) {
    const auto layout = engine.Layout("abcdefghijklmnopqrstuvwxyz", Settings(60.0f));
    ASSERT_GT(layout->Lines().size(), 2u);
    std::string joined;
    for (const auto& text : LineTexts(*layout)) {
        joined += text;
    }
    // Joining the pieces gives back the original word, so cutting loses no character and inserts
    // no hyphen.
    EXPECT_EQ(joined, "abcdefghijklmnopqrstuvwxyz");
    for (const TextLine& line : layout->Lines()) {
        EXPECT_LE(line.width, 60.0f);
    }
}

TEST_F(TextLayoutEngineTest, LineBreaksCountInTheBoundsHeight) {
    const float line = engine.LineHeight(20.0f);
    // Empty text has no line at all, but a break opens a new line even when nothing follows it:
    // "a<br>" is two lines high, and "a\n\nb" is three.
    EXPECT_FLOAT_EQ(engine.Layout("", Settings())->Height(), 0.0f);
    EXPECT_FLOAT_EQ(engine.Layout("a", Settings())->Height(), line);
    EXPECT_FLOAT_EQ(engine.Layout("a\nb", Settings())->Height(), 2.0f * line);
    EXPECT_FLOAT_EQ(engine.Layout("a\n\nb", Settings())->Height(), 3.0f * line);
    EXPECT_FLOAT_EQ(engine.Layout("a<br>", Settings())->Height(), 2.0f * line);
    TextSettings spaced = Settings();
    spaced.lineSpacing = 1.5f;
    // Spacing scales the height of both lines: 2 x 1.5 = 3 line heights.
    EXPECT_FLOAT_EQ(engine.Layout("a\nb", spaced)->Height(), 3.0f * line);
}

TEST_F(TextLayoutEngineTest, InlineSpritesSizedToTheLine) {
    for (const char* markup : {"Earn 5 <sprite name=\"Money\"> now", "Earn 5 <sprite name=Money> now"}) {
        const auto layout = engine.Layout(markup, Settings());
        ASSERT_EQ(layout->Sprites().size(), 1u) << markup;
        const TextInlineSprite& sprite = layout->Sprites()[0];
        EXPECT_EQ(sprite.name, "Money");
        ASSERT_NE(sprite.sprite, nullptr);
        // The height comes from the font size, not from the 10 pixels of the image; the width then
        // follows the image's 20:10 ratio.
        EXPECT_FLOAT_EQ(sprite.rect.height, TextLayoutEngine::InlineSize(20.0f));
        EXPECT_FLOAT_EQ(sprite.rect.width, 2.0f * sprite.rect.height);
        ASSERT_EQ(layout->Runs().size(), 2u);
        // The sprite sits flush between the two text runs, with the spaces belonging to the text.
        EXPECT_NEAR(sprite.rect.x, layout->Runs()[0].rect.XMax(), 0.01f);
        EXPECT_NEAR(layout->Runs()[1].rect.x, sprite.rect.XMax(), 0.01f);
        EXPECT_GE(sprite.rect.y, 0.0f);
        EXPECT_LE(sprite.rect.YMax(), layout->Height() + 0.01f);
    }
}

TEST_F(TextLayoutEngineTest, MissingSpriteKeepsItsPlaceAndWarns) {
    // Has to exist before the first layout, since the warning is logged while laying out.
    LogCapture capture;
    const auto layout = engine.Layout("x<sprite name=Nothing>y", Settings());
    ASSERT_EQ(layout->Sprites().size(), 1u);
    EXPECT_EQ(layout->Sprites()[0].sprite, nullptr);
    // Even without an image the sprite takes up width, so the text after it does not close the
    // gap.
    EXPECT_GT(layout->Sprites()[0].rect.width, 0.0f);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Nothing"));
    // A different text with the same missing name; the count must stay at one.
    engine.Layout("again <sprite name=Nothing>", Settings());
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u) << "warned once per name";
}

TEST_F(TextLayoutEngineTest, ColoursPerRun) {
    TextSettings settings = Settings();
    settings.color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    const auto layout = engine.Layout("a <color=#FF0000>b</color> c", settings);
    // The runs are "a ", "b" and " c". Text outside the colour tag takes the colour from the
    // settings.
    ASSERT_EQ(layout->Runs().size(), 3u);
    EXPECT_EQ(layout->Runs()[0].color, settings.color);
    EXPECT_EQ(layout->Runs()[1].color, Color(1, 0, 0, 1));
    EXPECT_EQ(layout->Runs()[1].text, "b");
    EXPECT_EQ(layout->Runs()[2].color, settings.color);
}

TEST_F(TextLayoutEngineTest, EmojiGoToTheColourFont) {
    const auto layout = engine.Layout("Cash \xF0\x9F\x92\xB0 and \xE2\x98\x85 star", Settings());
    std::vector<FontFace> faces;
    for (const TextRun& run : layout->Runs()) {
        faces.push_back(run.face);
    }
    // The money bag is an emoji; the star is a text glyph of the regular font.
    EXPECT_EQ(faces, (std::vector<FontFace>{FontFace::Regular, FontFace::Emoji, FontFace::Regular}));
    // The star does not start a run of its own: it stays with the words around it in the third
    // run, so the emoji is the only one in the middle.
    const TextRun& emoji = layout->Runs()[1];
    EXPECT_EQ(emoji.text, "\xF0\x9F\x92\xB0");
    EXPECT_NEAR(emoji.rect.height, TextLayoutEngine::InlineSize(20.0f), 0.01f);
    // The expected width is 1.0625 times the height, within half a unit.
    EXPECT_NEAR(emoji.rect.width, emoji.rect.height * 136.0f / 128.0f, 0.5f);
}

TEST_F(TextLayoutEngineTest, JoinedEmojiSequencesStayOneRun) {
    // Family (man, ZWJ, woman, ZWJ, girl), a flag and a keycap.
    const auto layout = engine.Layout("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7"
                                      "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7"
                                      "1\xEF\xB8\x8F\xE2\x83\xA3",
                                      Settings());
    // Neighbouring sequences in the same face merge into one run. The digit 1 goes to the emoji
    // face too, because it is part of the keycap.
    ASSERT_EQ(layout->Runs().size(), 1u);
    EXPECT_EQ(layout->Runs()[0].face, FontFace::Emoji);
    // Shaped into three glyphs.
    EXPECT_NEAR(layout->Runs()[0].rect.width, 3.0f * TextLayoutEngine::InlineSize(20.0f) * 136.0f / 128.0f, 1.0f);
}

TEST_F(TextLayoutEngineTest, AlignmentInsideTheBox) {
    TextSettings settings = Settings(300.0f);
    settings.boxHeight = 200.0f;
    // Measured without a box, so that the expected positions below can be computed from the text's
    // own size.
    const float width = engine.Layout("Hi", Settings())->Width();
    const float height = engine.LineHeight(20.0f);
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        float x;
        float y;
    };
    // Centred positions are rounded to whole units, the right and bottom ones are not. A text 17
    // wide would start at 142 when centred (141.5 rounded) and at 283 when aligned right.
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0.0f, 0.0f},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, std::round((300.0f - width) / 2),
         std::round((200.0f - height) / 2)},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 300.0f - width, 200.0f - height},
    };
    for (const Case& c : cases) {
        settings.horizontal = c.horizontal;
        settings.vertical = c.vertical;
        const auto layout = engine.Layout("Hi", settings);
        EXPECT_FLOAT_EQ(layout->Bounds().x, c.x);
        EXPECT_FLOAT_EQ(layout->Bounds().y, c.y);
        EXPECT_FLOAT_EQ(layout->Runs()[0].rect.x, c.x);
        // The height is that of the text, not the 200 of the box, whatever the alignment.
        EXPECT_FLOAT_EQ(layout->Height(), height);
    }
}

TEST_F(TextLayoutEngineTest, LinkUnderAPoint) {
    TextSettings settings = Settings();
    settings.horizontal = HorizontalAlignment::Center;
    settings.boxWidth = 400.0f;
    const auto layout = engine.Layout("I accept the <link=\"privacy_policy\">Privacy Policy</link> today", settings);
    ASSERT_EQ(layout->Links().size(), 1u);
    const Rect area = layout->Links()[0].rect;
    EXPECT_EQ(layout->LinkAt(area.Center()), "privacy_policy");
    // Points 3 units past the left, right and bottom edges yield no link at all, as opposed to an
    // empty id. The first two still lie on the line, so neighbouring text must not count as part
    // of the link.
    EXPECT_EQ(layout->LinkAt({area.x - 3.0f, area.Center().y}), std::nullopt);
    EXPECT_EQ(layout->LinkAt({area.XMax() + 3.0f, area.Center().y}), std::nullopt);
    EXPECT_EQ(layout->LinkAt({area.Center().x, area.YMax() + 3.0f}), std::nullopt);
    // The area covers exactly the link's runs.
    const TextRun& linkRun = layout->Runs()[1];
    EXPECT_EQ(linkRun.text, "Privacy Policy");
    EXPECT_FLOAT_EQ(area.x, linkRun.rect.x);
    EXPECT_FLOAT_EQ(area.width, linkRun.rect.width);
}

TEST_F(TextLayoutEngineTest, LinkBrokenOverTwoLinesHasTwoAreas) {
    // Two spare units fit "see Privacy" but leave no room for " Policy", which forces the break
    // inside the link.
    const float width = engine.Layout("see Privacy", Settings())->Width() + 2.0f;
    const auto layout = engine.Layout("see <link=p>Privacy Policy</link>", Settings(width));
    ASSERT_EQ(layout->Lines().size(), 2u);
    // One area per line, both with the same id, so either half of the link can be hit.
    ASSERT_EQ(layout->Links().size(), 2u);
    for (const TextLinkArea& area : layout->Links()) {
        EXPECT_EQ(layout->LinkAt(area.rect.Center()), "p");
    }
    EXPECT_LT(layout->Links()[0].rect.y, layout->Links()[1].rect.y);
}

TEST_F(TextLayoutEngineTest, CachedLayoutChangesOnlyWithTextOrSettings) {
    CachedTextLayout cache;
    const auto first = cache.Get(engine, "Level 3", Settings());
    // Compares the returned pointers: the same request must give the same layout object, not an
    // equal copy.
    EXPECT_EQ(cache.Get(engine, "Level 3", Settings()), first);
    const auto second = cache.Get(engine, "Level 4", Settings());
    EXPECT_NE(second, first);
    EXPECT_NE(second->Id(), first->Id());
    // Same text as before; a changed box width alone is enough for a new layout.
    EXPECT_NE(cache.Get(engine, "Level 4", Settings(100.0f)), second);
}

TEST_F(TextLayoutEngineTest, BrokenUtf8AndOddSizesAreSafe) {
    TextSettings settings = Settings(50.0f);
    settings.fontSize = std::numeric_limits<float>::quiet_NaN();
    // The text holds an invalid byte, a lead byte without its continuation and a three-byte
    // sequence cut short, laid out with a font size that is not a number. The check asks only for
    // at least one line.
    const auto layout = engine.Layout("\xFF\xC3 ok \xE2\x82", settings);
    EXPECT_EQ(layout->Lines().size() > 0, true);
    settings.fontSize = 1e30f;
    // A negative width together with a huge font size must still produce a positive height.
    settings.boxWidth = -5.0f;
    EXPECT_GT(engine.Layout("big", settings)->Height(), 0.0f);
}

} // namespace
} // namespace Engine

#include <random>

namespace Engine {
namespace {

// Random markup made of tag fragments, emoji pieces and broken bytes: layout never fails and stays in bounds.
TEST_F(TextLayoutEngineTest, RandomMarkupIsLaidOutSafely) {
    const char* pieces[] = {"<color=#FF0000>",
                            "</color>",
                            "<b>",
                            "</b>",
                            "<nobr>",
                            "</nobr>",
                            "<link=\"a\">",
                            "</link>",
                            "<sprite name=Money>",
                            "<sprite name=\"Energy\">",
                            "<sprite=",
                            "<",
                            ">",
                            "\n",
                            " ",
                            "word",
                            "\xF0\x9F\x92\xB0",
                            "\xE2\x80\x8D",
                            "\xEF\xB8\x8F",
                            "\xF0\x9F\x87\xAB",
                            "\xFF",
                            "\xC3",
                            "longerwordwithoutanyspaces",
                            "\t",
                            "<br>",
                            "="};
    // The fixed seed makes a failing round repeatable with the same standard library; the
    // distributions may draw other values with a different one.
    std::mt19937 random(1234);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> length(0, 30);
    for (int round = 0; round < 300; ++round) {
        std::string markup;
        // The length is drawn once per round; 0 leaves the markup empty, which is a case worth
        // covering too.
        for (int i = length(random); i > 0; --i) {
            markup += pieces[pick(random)];
        }
        // Widths cycle through 0, 40, 80, 120 and 160, where 0 means no wrapping. The alignment
        // has a cycle of three, so every 15 rounds cover each pairing once.
        TextSettings settings = Settings(static_cast<float>(round % 5) * 40.0f);
        settings.horizontal = static_cast<HorizontalAlignment>(round % 3);
        const auto layout = engine.Layout(markup, settings);
        for (const TextRun& run : layout->Runs()) {
            // A run must refer to an existing line, since the index is used to look one up.
            ASSERT_GE(run.line, 0);
            ASSERT_LT(run.line, static_cast<int>(layout->Lines().size()));
            ASSERT_TRUE(std::isfinite(run.rect.x) && std::isfinite(run.rect.width)) << markup;
        }
        for (const TextLinkArea& area : layout->Links()) {
            // The centre of an area must lead back to that area's own link, also after wrapping
            // and alignment have moved it.
            ASSERT_EQ(layout->LinkAt(area.rect.Center()), area.id);
        }
    }
}

} // namespace
} // namespace Engine
