/*
 * Draws short lists through the software renderer and reads the result back pixel by pixel. Every
 * test but the last hands Render a lambda that fills a DrawList; Render builds a new canvas and
 * renderer, draws once and returns a snapshot, so no renderer state passes between pictures. The
 * last test keeps one renderer over many frames, since it checks what is let go with time.
 * Expected values follow from the geometry, with margins where edges are blended.
 */
#include "engine/render/GeneratedArt.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SoftwareCanvas.hpp"
#include "engine/text/TextLayoutEngine.hpp"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// Draws into a small black canvas whose canvas units are its pixels.
class RendererFeaturesTest : public ::testing::Test {
protected:
    static constexpr int Width = 200;
    static constexpr int Height = 120;

    // The canvas gets scale times the pixels while the viewport keeps 200 x 120 units, so at scale
    // 2 a list drawn in the same units fills 400 x 240 pixels. The snapshot is taken before the
    // canvas and renderer are destroyed on return.
    Image Render(const std::function<void(DrawList&)>& build, float scale = 1.0f) {
        SoftwareCanvas canvas(static_cast<int>(Width * scale), static_cast<int>(Height * scale));
        Renderer renderer(canvas.Handle(), FontLibrary::Shared());
        renderer.SetViewport(CanvasViewport(Width * scale, Height * scale, Width, Height));
        DrawList list;
        build(list);
        renderer.Clear(Color::Black());
        renderer.Draw(list);
        return canvas.Snapshot();
    }

    static std::uint8_t Channel(const Image& image, int x, int y, int channel) {
        std::uint8_t bytes[4];
        const std::uint32_t packed = image.Get(x, y);
        std::memcpy(bytes, &packed, 4);
        return bytes[channel];
    }

    static int Count(const Image& image, const std::function<bool(int r, int g, int b)>& test) {
        int count = 0;
        for (int y = 0; y < image.Height(); ++y) {
            for (int x = 0; x < image.Width(); ++x) {
                count += test(Channel(image, x, y, 0), Channel(image, x, y, 1), Channel(image, x, y, 2)) ? 1 : 0;
            }
        }
        return count;
    }

    // Exact match, so pixels softened by blending are not counted and a fill that ends on whole
    // pixels gives an exact area.
    static int White(const Image& image) {
        return Count(image, [](int r, int g, int b) { return r == 255 && g == 255 && b == 255; });
    }

    SpritePtr block = Sprite::Make("Block", Image(100, 20, Color::White()));
};

TEST_F(RendererFeaturesTest, StraightFillsShowTheFilledPart) {
    struct Case {
        FillMethod method;
        bool fromEnd;
        float amount;
        int whiteColumnsStart; // first column drawn
        int pixels;
    };
    // The sprite covers columns 10 to 109. A quarter is 25 columns, from 10 at the start or from
    // 10 + 100 - 25 = 85 at the end. Amount 1.5 is held to the full 100 x 20.
    const Case cases[] = {
        {FillMethod::Horizontal, false, 0.25f, 10, 25 * 20}, {FillMethod::Horizontal, true, 0.25f, 85, 25 * 20},
        {FillMethod::Vertical, false, 0.5f, 10, 100 * 10},   {FillMethod::Horizontal, false, 0.0f, -1, 0},
        {FillMethod::Horizontal, false, 1.5f, 10, 100 * 20},
    };
    for (const Case& c : cases) {
        const Image image = Render([&](DrawList& list) {
            DrawCommand& command = list.DrawSprite(block, {10, 10, 100, 20});
            command.fill.method = c.method;
            command.fill.fromEnd = c.fromEnd;
            command.fill.amount = c.amount;
        });
        EXPECT_EQ(White(image), c.pixels) << static_cast<int>(c.method) << " " << c.amount;
        if (c.pixels > 0) {
            // Row 29 is the sprite's bottom row. A vertical fill grows from the bottom, so the
            // same row serves both methods.
            EXPECT_EQ(Channel(image, c.whiteColumnsStart, 29, 0), 255);
            EXPECT_EQ(Channel(image, c.whiteColumnsStart - 1, 29, 0), 0);
        }
    }
    // Vertical fills from the bottom: the upper half stays dark.
    const Image vertical = Render([&](DrawList& list) {
        DrawCommand& command = list.DrawSprite(block, {10, 10, 100, 20});
        command.fill = {FillMethod::Vertical, 0.5f, false, true};
    });
    // Half of the 20 rows is rows 20 to 29, so row 12 is dark and row 27 lit.
    EXPECT_EQ(Channel(vertical, 50, 12, 0), 0);
    EXPECT_EQ(Channel(vertical, 50, 27, 0), 255);
}

TEST_F(RendererFeaturesTest, RadialFillSweepsClockwiseFromTwelve) {
    const SpritePtr square = Sprite::Make("Square", Image(40, 40, Color::White()));
    const Image half = Render([&](DrawList& list) {
        DrawCommand& command = list.DrawSprite(square, {0, 0, 40, 40});
        command.fill.method = FillMethod::Radial360;
        command.fill.amount = 0.5f;
    });
    EXPECT_EQ(Channel(half, 30, 20, 0), 255);
    EXPECT_EQ(Channel(half, 10, 20, 0), 0);
    // Half of 40 x 40 is 800; the margin of 60 takes in pixels blended along the cut.
    EXPECT_NEAR(White(half), 800, 60);
    const Image quarterBack = Render([&](DrawList& list) {
        DrawCommand& command = list.DrawSprite(square, {0, 0, 40, 40});
        // The last value is the direction: false turns the sweep backwards from twelve, so a
        // quarter covers the upper left and leaves the upper right dark.
        command.fill = {FillMethod::Radial360, 0.25f, false, false};
    });
    EXPECT_EQ(Channel(quarterBack, 5, 5, 0), 255) << "counter-clockwise covers the upper left";
    EXPECT_EQ(Channel(quarterBack, 35, 5, 0), 0);
}

// A ring's transparent middle and corners stay transparent under a radial fill, at its own size or
// scaled, tinted or not: the fan only chooses which part of the picture shows. At some sizes the fan's
// texture coordinates came out a rounding error below 0, and the whole fill was refused.
TEST_F(RendererFeaturesTest, RadialFillKeepsThePicturesTransparency) {
    const SpritePtr ring = GeneratedArt::Ring("TestRing", 96, 9);
    struct Case {
        float size;
        Color tint;
        int filledRed;
    };
    // Smaller than the 96 pixel picture, equal to it, and larger twice. The red tint of 0.6 gives
    // 0.6 * 255 = 153.
    const Case cases[] = {{60, Color::White(), 255},
                          {96, Color::White(), 255},
                          {100, Color::White(), 255},
                          {110, Color(0.6f, 0.9f, 0.5f, 1.0f), 153}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        const Image image = Render([&](DrawList& list) {
            DrawCommand& command = list.DrawSprite(ring, {0, 0, c.size, c.size}, c.tint);
            command.fill = {FillMethod::Radial360, 0.75f, false, true};
        });
        // Takes places as fractions of the drawn size, so one set of checks fits each row: 0.97 at
        // size 100 is pixel 97. The band is 9 of 96, about 0.09 wide, so 0.03 and 0.97 fall in it.
        const auto at = [&](float x, float y) {
            return Channel(image, static_cast<int>(x * c.size), static_cast<int>(y * c.size), 0);
        };
        EXPECT_NEAR(at(0.97f, 0.5f), c.filledRed, 2) << "the ring at three o'clock is filled";
        EXPECT_NEAR(at(0.5f, 0.97f), c.filledRed, 2) << "and at six";
        EXPECT_NEAR(at(0.03f, 0.5f), c.filledRed, 2) << "and at nine";
        EXPECT_EQ(at(0.5f, 0.5f), 0) << "the middle stays empty";
        EXPECT_EQ(at(0.98f, 0.02f), 0) << "a corner outside the ring stays empty";
        EXPECT_EQ(at(0.98f, 0.98f), 0);
        // This point lies on the ring's band just left of twelve, so it is dark because of the
        // fill and not because the picture is clear there.
        EXPECT_EQ(at(0.4f, 0.03f), 0) << "the last quarter is not filled yet";
    }
}

TEST_F(RendererFeaturesTest, NestedClipsIntersectAndPopRestores) {
    const Image image = Render([](DrawList& list) {
        // The clips overlap from 40 to 59 on both axes, so the full-canvas rectangle leaves 20 x
        // 20. After both pops the last rectangle, outside either clip, is drawn in full.
        list.PushClip({10, 10, 50, 50});
        list.PushClip({40, 40, 50, 50});
        list.FillRect({0, 0, 200, 120}, Color::White());
        list.PopClip();
        list.PopClip();
        list.FillRect({150, 100, 10, 10}, Color::White());
    });
    EXPECT_EQ(White(image), 20 * 20 + 10 * 10);
    EXPECT_EQ(Channel(image, 45, 45, 0), 255);
    EXPECT_EQ(Channel(image, 35, 35, 0), 0);
}

TEST_F(RendererFeaturesTest, EmptyClipDrawsNothingUntilPopped) {
    const Image image = Render([](DrawList& list) {
        // A clip of no size must shut out all drawing and not be taken for having no clip.
        list.PushClip({10, 10, 0, 0});
        list.FillRect({0, 0, 200, 120}, Color::White());
        list.PopClip();
    });
    EXPECT_EQ(White(image), 0);
}

TEST_F(RendererFeaturesTest, NineSliceKeepsItsCorners) {
    // 12 x 12, a red 4 x 4 corner at the top left, white elsewhere, borders 4.
    Image pixels(12, 12, Color::White());
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            pixels.Set(x, y, Image(1, 1, Color(1, 0, 0, 1)).Get(0, 0));
        }
    }
    const SpritePtr sliced = Sprite::Make("Sliced", pixels, {4, 4, 4, 4});
    const Image image = Render([&](DrawList& list) { list.DrawSliced(sliced, {20, 20, 100, 60}); });
    const int red = Count(image, [](int r, int g, int b) { return r == 255 && g == 0 && b == 0; });
    // The corner is copied 4 x 4 whatever the rectangle's size. Red that bled into the stretched
    // parts would leave pink pixels, and the white count below would fall short.
    EXPECT_EQ(red, 16);
    EXPECT_EQ(White(image), 100 * 60 - 16);
    // Border scale 2 doubles the corner.
    const Image doubled = Render([&](DrawList& list) {
        list.DrawSliced(sliced, {20, 20, 100, 60}, Color::White(), 2.0f);
    });
    EXPECT_EQ(Count(doubled, [](int r, int g, int b) { return r == 255 && g == 0 && b == 0; }), 64);
}

TEST_F(RendererFeaturesTest, TintMultipliesTheSprite) {
    const Image image = Render([&](DrawList& list) { list.DrawSprite(block, {0, 0, 100, 20}, Color(0, 1, 0, 1)); });
    EXPECT_EQ(Count(image, [](int r, int g, int b) { return r == 0 && g == 255 && b == 0; }), 100 * 20);
}

TEST_F(RendererFeaturesTest, CanvasScalesIntoABiggerOutput) {
    // At scale 2 the corner (10, 10) lands on pixel (20, 20) and the 20 x 10 units become 40 x 20
    // pixels.
    const Image image = Render([](DrawList& list) { list.FillRect({10, 10, 20, 10}, Color::White()); }, 2.0f);
    EXPECT_EQ(White(image), 40 * 20);
    EXPECT_EQ(Channel(image, 20, 20, 0), 255);
    EXPECT_EQ(Channel(image, 19, 19, 0), 0);
}

TEST_F(RendererFeaturesTest, RichTextDrawsColouredGlyphsAndColourEmoji) {
    SpriteRegistry sprites;
    TextLayoutEngine engine(FontLibrary::Shared(), sprites);
    TextSettings settings;
    settings.fontSize = 28.0f;
    const auto layout = engine.Layout("<color=#FF0000>Hi</color> \xF0\x9F\x8D\x8E", settings);
    const Image image = Render([&](DrawList& list) { list.DrawText(layout, {10, 10, 180, 40}); });
    const int red = Count(image, [](int r, int g, int b) { return r > 200 && g < 40 && b < 40; });
    EXPECT_GT(red, 60);
    // The apple emoji is red and green, with shading: more than one hue, not the text colour alone.
    const int green = Count(image, [](int r, int g, int b) { return g > 120 && g > r + 30 && g > b; });
    EXPECT_GT(green, 3);
    // Nothing outside the text's bounds.
    const Rect bounds = layout->Bounds();
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Bounds count from the text rectangle's corner, hence the 10 added on both axes. Two
            // pixels of slack allow for soft edges.
            const bool inside = x >= 10 + bounds.x - 2 && x <= 10 + bounds.XMax() + 2 && y >= 10 + bounds.y - 2 &&
                                y <= 10 + bounds.YMax() + 2;
            if (!inside) {
                ASSERT_EQ(Channel(image, x, y, 0) + Channel(image, x, y, 1), 0) << x << "," << y;
            }
        }
    }
}

TEST_F(RendererFeaturesTest, TextIsRasterisedAtTheOutputScale) {
    SpriteRegistry sprites;
    TextLayoutEngine engine(FontLibrary::Shared(), sprites);
    TextSettings settings;
    settings.fontSize = 20.0f;
    const auto layout = engine.Layout("Brindlewood", settings);
    // Counts pixels more than half lit. Twice the scale should give about four times as many; the
    // margin of 1 covers edge pixels that fall differently.
    auto ink = [](const Image& image) { return Count(image, [](int r, int, int) { return r > 128; }); };
    const int single = ink(Render([&](DrawList& list) { list.DrawText(layout, {10, 10, 180, 40}); }));
    const Image big = Render([&](DrawList& list) { list.DrawText(layout, {10, 10, 180, 40}); }, 2.0f);
    EXPECT_NEAR(static_cast<double>(ink(big)) / single, 4.0, 1.0);
    // Glyphs drawn at the bigger size, not a blurred copy: solid stems.
    EXPECT_GT(Count(big, [](int r, int g, int b) { return r == 255 && g == 255 && b == 255; }), single);
}

TEST_F(RendererFeaturesTest, PolylineIsAntiAliasedAndStaysWithinItsThickness) {
    const Vector2 points[] = {{20, 60}, {180, 60}};
    const Image image = Render([&](DrawList& list) { list.DrawPolyline(points, 4.0f, Color::White()); });
    // Thickness 4 around y 60 covers 58 to 62. Row 58 is the outermost fully covered one above the
    // centre; rows 55 and 65 are clear of the blended edge.
    EXPECT_EQ(Channel(image, 100, 60, 0), 255);
    EXPECT_EQ(Channel(image, 100, 58, 0), 255);
    EXPECT_EQ(Channel(image, 100, 55, 0), 0);
    EXPECT_EQ(Channel(image, 100, 65, 0), 0);
    int soft = Count(image, [](int r, int, int) { return r > 0 && r < 255; });
    EXPECT_GT(soft, 0) << "round ends are anti-aliased";
}

TEST_F(RendererFeaturesTest, LineReachingFarOffTheCanvasDrawsItsVisiblePart) {
    // Just 200 of the line's two million units are on the canvas. Near a million, neighbouring
    // floats are 1/16 apart, so the checks below allow a small loss of brightness.
    const Vector2 points[] = {{-1.0e6f, 60}, {1.0e6f, 60}};
    const Image image = Render([&](DrawList& list) {
        list.DrawPolyline(points, 2.0f, Color::White());
        list.PushClip({50, 0, 10, 120});
        const Vector2 clipped[] = {{0, 20}, {200, 20}};
        list.DrawPolyline(clipped, 2.0f, Color::White());
        list.PopClip();
    });
    // Far-off ends cost float precision: nearly solid is solid enough.
    EXPECT_GE(Channel(image, 0, 60, 0), 250);
    EXPECT_GE(Channel(image, Width - 1, 60, 0), 250);
    // The clip keeps columns 50 to 59, so 45 and 65 are dark though the line runs from 0 to 200.
    EXPECT_EQ(Channel(image, 55, 20, 0), 255);
    EXPECT_EQ(Channel(image, 45, 20, 0), 0);
    EXPECT_EQ(Channel(image, 65, 20, 0), 0);
}

TEST_F(RendererFeaturesTest, TexturesAreFreedWhenNoLongerDrawn) {
    // One renderer has to last over many frames here, which Render does not allow.
    SoftwareCanvas canvas(Width, Height);
    Renderer renderer(canvas.Handle(), FontLibrary::Shared());
    DrawList list;
    list.DrawSprite(block, {0, 0, 50, 10});
    renderer.Draw(list);
    EXPECT_EQ(renderer.GetStats().spriteTextures, 1u);
    list.Clear();
    // These frames without the sprite outlast the time an unused texture is kept. The fixture's
    // block still holds the sprite, so its texture goes for want of drawing and not because the
    // sprite was destroyed.
    for (int frame = 0; frame < 400; ++frame) {
        renderer.Draw(list);
        renderer.EndFrame();
    }
    EXPECT_EQ(renderer.GetStats().spriteTextures, 0u);
}

} // namespace
} // namespace Engine
