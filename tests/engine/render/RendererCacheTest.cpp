// The software renderer's ready-made pictures: nine-sliced sprites put together at their drawn size and tints
// baked in. They must look as the pieces drawn one by one, be made once, and be kept within bounds.
#include "engine/render/ArgbPicture.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/SliceLayout.hpp"
#include "engine/render/SoftwareCanvas.hpp"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace Engine {
namespace {

constexpr int Width = 200;
constexpr int Height = 120;
// As bytes this is 77, 128, 179. DrawnInPieces clears with the same three numbers, and several
// tests take them as the sign that nothing was drawn.
const Color Backdrop(0.3f, 0.5f, 0.7f, 1.0f);

// 12 x 12 with borders 4: every pixel of its own colour and a see-through part, so stretching, tinting and
// blending all show.
SpritePtr GradientSliced() {
    Image pixels(12, 12);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const float alpha = x < 2 ? 0.35f : 1.0f;
            // Image::Set takes a packed pixel, so a one-pixel image turns the Color into one.
            pixels.Set(x, y, Image(1, 1, Color(x / 11.0f, y / 11.0f, 0.5f, alpha)).Get(0, 0));
        }
    }
    return Sprite::Make("GradientSliced", pixels, {4, 4, 4, 4});
}

std::uint8_t Channel(const Image& image, int x, int y, int channel) {
    std::uint8_t bytes[4];
    const std::uint32_t packed = image.Get(x, y);
    std::memcpy(bytes, &packed, 4);
    return bytes[channel];
}

// Alpha is left out, since both pictures are finished frames on an opaque backdrop. The loops
// follow the size of a, so b must be at least as large.
int LargestDifference(const Image& a, const Image& b) {
    int largest = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            for (int c = 0; c < 3; ++c) {
                largest = std::max(largest, std::abs(Channel(a, x, y, c) - Channel(b, x, y, c)));
            }
        }
    }
    return largest;
}

// One renderer kept over frames, as the game keeps it.
class RendererCacheTest : public ::testing::Test {
protected:
    RendererCacheTest() { renderer.SetViewport(CanvasViewport(Width, Height, Width, Height)); }

    // Runs one whole frame on the lasting renderer, so what earlier calls cached can be used
    // again. The count of pictures made is taken after Draw and before EndFrame, while it still
    // belongs to this frame.
    Image Frame(const std::function<void(DrawList&)>& build) {
        DrawList list;
        build(list);
        renderer.Clear(Backdrop);
        renderer.Draw(list);
        made = renderer.GetStats().made;
        renderer.EndFrame();
        return canvas.Snapshot();
    }

    // The sprite's nine pieces stretched and tinted by SDL itself, one copy each.
    Image DrawnInPieces(const Sprite& sprite, const Rect& rect, Color tint) {
        // A canvas of its own keeps the cache under test out of the expected picture.
        SoftwareCanvas reference(Width, Height);
        SDL_Renderer* handle = reference.Handle();
        SDL_SetRenderDrawColor(handle, 77, 128, 179, 255);
        SDL_RenderClear(handle);
        // ArgbPicture puts the pixels in the order the texture format below names; the two have to
        // agree or the channels are swapped.
        const ArgbPicture pixels(sprite.Pixels());
        SDL_Texture* texture = SDL_CreateTexture(handle, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                                 pixels.Width(), pixels.Height());
        SDL_UpdateTexture(texture, nullptr, pixels.Pixels(), pixels.Pitch());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        // SDL multiplies each texel by these values over 255 at copy time, which is what the
        // renderer's baked tint has to equal.
        SDL_SetTextureColorMod(texture, ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
        SDL_SetTextureAlphaMod(texture, ToByte(tint.a));
        SliceLayout(sprite, 1.0f, rect).ForEachPiece([&](const SliceLayout::Box& s, const SliceLayout::Box& t) {
            const SDL_Rect source{s.x, s.y, s.w, s.h};
            const SDL_Rect target{t.x, t.y, t.w, t.h};
            SDL_RenderCopy(handle, texture, &source, &target);
        });
        SDL_DestroyTexture(texture);
        return reference.Snapshot();
    }

    // Rounds to nearest, so 0.5 gives 128. Values must lie in 0 to 1: the cast keeps just the low
    // eight bits of anything else.
    static std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(value * 255.0f)); }

    // Declared before renderer, as members are built in this order and the renderer needs the
    // canvas handle; they are torn down in reverse, so the canvas outlives the renderer.
    SoftwareCanvas canvas{Width, Height};
    Renderer renderer{canvas.Handle(), FontLibrary::Shared()};
    int made = 0;
    SpritePtr sliced = GradientSliced();
    SpritePtr block = Sprite::Make("Block", Image(100, 20, Color::White()));
};

TEST_F(RendererCacheTest, ReadyMadeSlicedPicturesLookAsThePiecesDrawnApart) {
    const Color tints[] = {Color::White(), Color(0.9f, 0.4f, 0.2f, 1.0f), Color(0.5f, 1.0f, 0.8f, 0.6f)};
    // Whole pixels, then fractions of a pixel, then a box 6 wide that cannot hold the two 4 pixel
    // borders side by side.
    const Rect rects[] = {{20, 10, 100, 60}, {20.4f, 10.6f, 73.3f, 41.5f}, {5, 5, 6, 90}};
    for (const Color& tint : tints) {
        for (const Rect& rect : rects) {
            const Image drawn = Frame([&](DrawList& list) { list.DrawSliced(sliced, rect, tint); });
            // SDL rounds its tinted blend a little differently from its plain one.
            EXPECT_LE(LargestDifference(drawn, DrawnInPieces(*sliced, rect, tint)), 1)
                << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height << " alpha " << tint.a;
        }
    }
}

TEST_F(RendererCacheTest, PicturesAreMadeOnceAndAgainOnlyWhenTheyChange) {
    struct Case {
        const char* change;
        Rect rect;
        Color tint;
        bool sliced;
        int made;
    };
    // Rows run in order on one renderer and lean on those before them. Size and tint decide
    // whether a picture can be used again, position does not: 100 x 60 moved makes none, 101 x 60
    // makes one, and red at that size makes one more, once.
    const Case cases[] = {
        {"the same again", {20, 10, 100, 60}, Color::White(), true, 0},
        {"moved by whole pixels", {30, 40, 100, 60}, Color::White(), true, 0},
        {"resized", {30, 40, 101, 60}, Color::White(), true, 1},
        {"tinted", {30, 40, 101, 60}, Color(1, 0, 0, 1), true, 1},
        {"the tinted one again", {30, 40, 101, 60}, Color(1, 0, 0, 1), true, 0},
        {"a plain sprite tinted", {0, 0, 100, 20}, Color(0, 1, 0, 1), false, 1},
        {"the plain sprite at its tint again", {5, 5, 100, 20}, Color(0, 1, 0, 1), false, 0},
    };
    // Fills the cache first, so the first row can expect 0.
    Frame([&](DrawList& list) { list.DrawSliced(sliced, {20, 10, 100, 60}); });
    for (const Case& c : cases) {
        Frame([&](DrawList& list) {
            if (c.sliced) {
                list.DrawSliced(sliced, c.rect, c.tint);
            } else {
                list.DrawSprite(block, c.rect, c.tint);
            }
        });
        EXPECT_EQ(made, c.made) << c.change;
    }
}

TEST_F(RendererCacheTest, TintsAreBakedAndOpaquePicturesReplaceWhatIsBelow) {
    struct Case {
        Color tint;
        bool sliced;
        int red; // the red channel inside the drawn rectangle, over the backdrop's 77
    };
    // A red tint of 0.5 on white gives 128. Half alpha mixes white with the backdrop: 255 * 0.5 +
    // 77 * 0.5 = 166. White at full alpha hides the backdrop. Sliced and plain drawing must agree.
    const Case cases[] = {
        {Color(0.5f, 1, 1, 1), false, 128}, {Color(0.5f, 1, 1, 1), true, 128}, {Color(1, 1, 1, 0.5f), false, 166},
        {Color(1, 1, 1, 0.5f), true, 166},  {Color::White(), false, 255},      {Color::White(), true, 255},
    };
    const SpritePtr white = Sprite::Make("WhiteSliced", Image(12, 12, Color::White()), {4, 4, 4, 4});
    for (const Case& c : cases) {
        const Image image = Frame([&](DrawList& list) {
            if (c.sliced) {
                list.DrawSliced(white, {10, 10, 100, 20}, c.tint);
            } else {
                list.DrawSprite(block, {10, 10, 100, 20}, c.tint);
            }
        });
        EXPECT_NEAR(Channel(image, 50, 20, 0), c.red, 1) << c.sliced << " alpha " << c.tint.a;
        // Row 35 is below the rectangle, which ends at 30, so the backdrop must be untouched.
        EXPECT_EQ(Channel(image, 50, 35, 0), 77);
    }
}

TEST_F(RendererCacheTest, SlicedPictureCrossingAClipIsCutAtTheClip) {
    const Image image = Frame([&](DrawList& list) {
        list.PushClip({0, 0, 50, 120});
        list.DrawSliced(sliced, {20.5f, 10, 100, 60});
        list.PopClip();
    });
    // The clip covers columns 0 to 49, so 49 is the last one drawn and 50 still has the backdrop's
    // red and green.
    EXPECT_NE(Channel(image, 49, 40, 0), 77);
    EXPECT_EQ(Channel(image, 50, 40, 0), 77);
    EXPECT_EQ(Channel(image, 50, 40, 1), 128);
}

TEST_F(RendererCacheTest, ReadyMadePicturesAreFreedWhenNoLongerDrawn) {
    Frame([&](DrawList& list) {
        list.DrawSliced(sliced, {20, 10, 100, 60}, Color(1, 0, 0, 1));
        list.DrawSprite(block, {0, 0, 50, 10}, Color(0, 1, 0, 1));
    });
    EXPECT_GT(renderer.GetStats().slicedPixels, 0u);
    // More idle frames than the renderer keeps an unused picture for. Each still goes through
    // EndFrame, with nothing drawn.
    for (int frame = 0; frame < 400; ++frame) {
        Frame([](DrawList&) {});
    }
    EXPECT_EQ(renderer.GetStats().slicedPixels, 0u);
    EXPECT_EQ(renderer.GetStats().spriteTextures, 0u);
}

TEST_F(RendererCacheTest, GrowingSizesStayWithinTheBudgetAndStillDraw) {
    // Each frame a new size of a picture far bigger than the canvas; the last ones are over the budget alone.
    for (int step = 0; step < 8; ++step) {
        // Sides run from 1000 to 3800. The rectangle ends at column 150 whatever the side, so only
        // its right strip is on the canvas.
        const float side = 1000.0f + 400.0f * static_cast<float>(step);
        const Image image = Frame([&](DrawList& list) { list.DrawSliced(sliced, {-side + 150, 20, side, side}); });
        EXPECT_LE(renderer.GetStats().slicedPixels, Renderer::BakedPixelBudget) << side;
        // The right border's top corner shows, as it would without ready-made pictures.
        EXPECT_NE(Channel(image, 148, 21, 1), 128) << side;
        // Column 151 is past the right edge, so green is the backdrop's 128. At (148, 21) the
        // unstretched corner shows source pixel (10, 1), whose green is about 23.
        EXPECT_EQ(Channel(image, 151, 21, 1), 128) << side;
    }
}

} // namespace
} // namespace Engine
