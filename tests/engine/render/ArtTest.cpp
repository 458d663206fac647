/*
 * Checks pixel blending and resizing, the shapes drawn by code, emoji pictures and the table of
 * standard sprites. The tests make a picture, read single pixels back through At and compare them
 * with values worked out by hand. Where exact shading may vary they count pixels or allow a
 * margin. The emoji and registration tests take their glyphs from the shared FontLibrary.
 */
#include "engine/log/LogCapture.hpp"
#include "engine/render/EmojiArt.hpp"
#include "engine/render/GeneratedArt.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/StandardSprites.hpp"

#include <cstring>
#include <gtest/gtest.h>

namespace Engine {
namespace {

struct Rgba {
    int r, g, b, a;
};

// Copies the packed pixel byte by byte, so the result follows its order in memory, red first. The
// int fields let a test subtract channels without wrapping and print them as numbers.
Rgba At(const Image& image, int x, int y) {
    std::uint8_t bytes[4];
    const std::uint32_t packed = image.Get(x, y);
    std::memcpy(bytes, &packed, 4);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

TEST(Image, BlendOverKeepsColourOnTransparentAndMixesOnOpaque) {
    Image target(2, 1);
    target.BlendPixel(1, 0, Color(0, 0, 1, 1));
    // Alpha 0.5 is stored as 128, since 127.5 rounds up. Over opaque blue, red becomes about 128
    // and blue drops to about 127; over the clear pixel red stays at 255 and only alpha is halved.
    Image source(2, 1, Color(1, 0, 0, 0.5f));
    target.BlendOver(source, 0, 0);
    const Rgba clear = At(target, 0, 0);
    EXPECT_EQ(clear.r, 255) << "no dark fringe over a transparent pixel";
    EXPECT_EQ(clear.a, 128);
    const Rgba mixed = At(target, 1, 0);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_NEAR(mixed.b, 127, 1);
    EXPECT_EQ(mixed.a, 255);
    // Clipped at the edges, without touching memory outside.
    target.BlendOver(source, -1, 0);
    target.BlendOver(source, 5, 5);
}

TEST(Image, ResizeKeepsEdgeColourOfTransparentSurroundings) {
    Image source(8, 8);
    for (int y = 2; y < 6; ++y) {
        for (int x = 2; x < 6; ++x) {
            source.BlendPixel(x, y, Color(1, 1, 0, 1));
        }
    }
    // Halving maps pixel (1, 1) onto source columns and rows 2 and 3, the corner of the yellow
    // square. Averaging colour without weighing it by alpha would let any transparent neighbours
    // the filter reaches pull red and green down.
    const Image smaller = source.Resized(4, 4);
    ASSERT_EQ(smaller.Width(), 4);
    const Rgba edge = At(smaller, 1, 1);
    EXPECT_GT(edge.a, 0);
    EXPECT_GE(edge.r, 250) << "colour is not darkened by the transparent neighbours";
    EXPECT_GE(edge.g, 250);
    EXPECT_TRUE(source.Resized(0, 5).Empty());
    EXPECT_TRUE(Image(-3, 4).Empty());
}

TEST(GeneratedArt, PanelsAreWhiteNineSlicesWithSoftShadows) {
    const SpritePtr panel = GeneratedArt::Panel("Panel");
    const SliceBorders& b = panel->Borders();
    EXPECT_TRUE(b.Any());
    EXPECT_EQ(panel->Width(), b.left + b.right + 4);
    EXPECT_EQ(panel->Height(), b.top + b.bottom + 4);
    const Image& pixels = panel->Pixels();
    const Rgba middle = At(pixels, panel->Width() / 2, panel->Height() / 2);
    EXPECT_EQ(middle.r, 255);
    EXPECT_EQ(middle.a, 255);
    // Below the body the shadow fades: dark, partly transparent, then clear at the edge.
    const Rgba shadow = At(pixels, panel->Width() / 2, panel->Height() - b.bottom + 24 + 6);
    EXPECT_LT(shadow.r, 60);
    EXPECT_GT(shadow.a, 0);
    EXPECT_LT(shadow.a, 128);
    EXPECT_EQ(At(pixels, panel->Width() / 2, panel->Height() - 1).a, 0);
    // Anti-aliased corner: some pixels partly covered.
    int partial = 0;
    for (int x = 0; x < b.left; ++x) {
        const int a = At(pixels, x, b.top).a;
        partial += a > 0 && a < 255 ? 1 : 0;
    }
    EXPECT_GT(partial, 0);
}

TEST(GeneratedArt, ButtonHasADarkerLipAlongTheBottom) {
    const SpritePtr button = GeneratedArt::Button("Button", 20);
    const Image& pixels = button->Pixels();
    const int x = button->Width() / 2;
    int lowest = 0;
    // The last hit wins, so lowest ends at the bottom fully opaque row of the centre column; rows
    // of partial alpha, such as a soft shadow, are passed over.
    for (int y = 0; y < button->Height(); ++y) {
        if (At(pixels, x, y).a == 255) {
            lowest = y;
        }
    }
    EXPECT_LT(At(pixels, x, lowest - 1).r, 230);
    EXPECT_EQ(At(pixels, x, button->Height() / 2).r, 255);
}

TEST(GeneratedArt, ShapesHaveTheAskedSizes) {
    EXPECT_EQ(GeneratedArt::Circle("c", 33)->Width(), 33);
    EXPECT_EQ(GeneratedArt::PointingHand("h", 128)->Height(), 128);
    const SpritePtr back = GeneratedArt::CardBack("b", 100);
    EXPECT_EQ(back->Height(), 140);
    const SpritePtr ring = GeneratedArt::Ring("r", 40, 6);
    // The band is 6 wide on a 40 pixel ring: row 2 lies within it, the centre, 20 pixels from the
    // edge, does not.
    EXPECT_EQ(At(ring->Pixels(), 20, 20).a, 0) << "hollow middle";
    EXPECT_EQ(At(ring->Pixels(), 20, 2).a, 255);
}

TEST(EmojiArt, GlyphsComeInColourAtTheFontsBitmapSize) {
    const SpritePtr money = EmojiArt::Make(FontLibrary::Shared(), "Money", "\xF0\x9F\x92\xB0");
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(money->Width(), FontLibrary::EmojiBitmapWidth);
    EXPECT_EQ(money->Height(), FontLibrary::EmojiBitmapHeight);
    int coloured = 0;
    const Image& pixels = money->Pixels();
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const Rgba p = At(pixels, x, y);
            // Grey or white drawing has nearly equal red and blue, so a gap above 60 on a mostly
            // opaque pixel shows real colour.
            coloured += p.a > 200 && std::abs(p.r - p.b) > 60 ? 1 : 0;
        }
    }
    EXPECT_GT(coloured, 1000);
}

TEST(EmojiArt, MissingGlyphIsLoggedNotDrawn) {
    LogCapture capture;
    EXPECT_EQ(EmojiArt::Make(FontLibrary::Shared(), "Nothing", "\xEE\x80\x80"), nullptr); // private use
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "emoji font has no glyph"));
    EXPECT_EQ(EmojiArt::Make(FontLibrary::Shared(), "Empty", ""), nullptr);
}

TEST(StandardSprites, EveryInlineNameAndShapeIsRegistered) {
    SpriteRegistry registry;
    StandardSprites::Register(registry, FontLibrary::Shared());
    for (const auto& entry : StandardSprites::EmojiNames()) {
        EXPECT_TRUE(registry.Contains(entry.name)) << entry.name;
    }
    for (const char* name :
         {"Money", "Energy", "Hunger", "Education", "LifeCrystal", "Vitality", "Stamina", "Resilience", "Intelligence",
          "Charisma", "Panel", "Button", "Bar", "Badge", "PointingHand", "CardFace", "CardBack"}) {
        EXPECT_NE(registry.Find(name), nullptr) << name;
    }
    // Adding under a taken name replaces the sprite. The registry key and the sprite's own name
    // are separate, so Money now finds one called Coin.
    registry.Add("Money", GeneratedArt::Circle("Coin", 16));
    EXPECT_EQ(registry.Find("Money")->Name(), "Coin");
    EXPECT_EQ(registry.Find("Unknown"), nullptr);
}

} // namespace
} // namespace Engine
