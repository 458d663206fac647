/*
 * Turns a finished text layout into one image in two passes: the first scales the rects of all
 * runs and sprites to find the bounds, the second blends glyphs and then sprites into an image of
 * that size. Positions are rounded in text-box pixels and then shifted by the picture's origin.
 * Text runs are rendered afresh on each call at the scaled font size, while emoji and sprites come
 * from two maps of pictures already resized to their pixel size.
 */
#include "engine/text/TextRasterizer.hpp"

#include "engine/render/PixelRound.hpp"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

Rect Scaled(const Rect& rect, float scale) {
    return {rect.x * scale, rect.y * scale, rect.width * scale, rect.height * scale};
}

} // namespace

namespace {
// Beyond this many scaled icons the caches start again (a bound on memory, not a working-set policy).
constexpr std::size_t MaxCachedPictures = 512;
} // namespace

TextRasterizer::TextRasterizer(FontLibrary& fontLibrary) : fonts(fontLibrary) {}

// Gives the emoji text at exactly this pixel size, rendering it on a miss. The reference points
// into the map, so it holds only until a later miss clears it. No colour is in the key, because
// Rasterize tints its own Image afterwards.
const Image& TextRasterizer::ScaledEmoji(const std::string& text, int width, int height) {
    const auto key = std::make_tuple(text, width, height);
    auto found = emoji.find(key);
    if (found != emoji.end()) {
        return found->second;
    }
    // The limit counts for each map separately, so both together can hold 1024 pictures. Clearing
    // comes before the insert, which keeps the returned entry alive.
    if (emoji.size() >= MaxCachedPictures) {
        emoji.clear();
    }
    Image glyphs;
    // The font is requested with size 0 whatever the run's size; Resized alone sets the final
    // dimensions.
    if (SDL_Surface* surface =
            TTF_RenderUTF8_Blended(fonts.Get(FontFace::Emoji, 0), text.c_str(), SDL_Color{255, 255, 255, 255})) {
        glyphs = Image::FromSurface(surface).Resized(width, height);
        SDL_FreeSurface(surface);
    }
    return emoji.emplace(key, std::move(glyphs)).first->second;
}

const Image& TextRasterizer::ScaledSprite(const Sprite& sprite, int width, int height) {
    const auto key = std::make_tuple(sprite.Id(), width, height);
    auto found = sprites.find(key);
    if (found != sprites.end()) {
        return found->second;
    }
    if (sprites.size() >= MaxCachedPictures) {
        sprites.clear();
    }
    return sprites.emplace(key, sprite.Pixels().Resized(width, height)).first->second;
}

TextPicture TextRasterizer::Rasterize(const TextLayout& layout, float scale) {
    TextPicture picture;
    // Past this point at least one rect exists, so the infinite starting bounds below are replaced
    // by real ones before they are turned into pixels.
    if (layout.Runs().empty() && layout.Sprites().empty()) {
        return picture;
    }
    // A zero, negative or non-finite scale counts as 1; others are held within 0.05 to 16.
    const float s = std::isfinite(scale) && scale > 0.0f ? std::clamp(scale, 0.05f, 16.0f) : 1.0f;
    float minX = std::numeric_limits<float>::infinity();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;
    auto include = [&](const Rect& rect) {
        const Rect r = Scaled(rect, s);
        minX = std::min(minX, r.x);
        minY = std::min(minY, r.y);
        maxX = std::max(maxX, r.XMax());
        maxY = std::max(maxY, r.YMax());
    };
    for (const TextRun& run : layout.Runs()) {
        include(run.rect);
    }
    // Entries without a sprite still widen the bounds, though the drawing loop skips them.
    for (const TextInlineSprite& sprite : layout.Sprites()) {
        include(sprite.rect);
    }
    // A pixel of room on each side for glyphs that overhang their advance (italics, "f", "j").
    picture.originX = FloorToPixel(minX) - 1;
    picture.originY = FloorToPixel(minY) - 1;
    // For a rect from x = 0 to 10 the origin is -1 and the width 10 + 1 + 1 = 12. The clamp keeps
    // each side between 1 and 4096 pixels.
    const int width = std::clamp(CeilToPixel(maxX) + 1 - picture.originX, 1, 4096);
    const int height = std::clamp(CeilToPixel(maxY) + 1 - picture.originY, 1, 4096);
    picture.image = Image(width, height);

    for (const TextRun& run : layout.Runs()) {
        const Rect rect = Scaled(run.rect, s);
        const int x = RoundToPixel(rect.x) - picture.originX;
        if (run.face == FontFace::Emoji) {
            Image glyphs =
                ScaledEmoji(run.text, std::max(RoundToPixel(rect.width), 1), std::max(RoundToPixel(rect.height), 1));
            // Emoji keep their own colours; only the run's transparency applies to them.
            glyphs.Tint(Color::White().WithAlpha(run.color.a));
            picture.image.BlendOver(glyphs, x, RoundToPixel(rect.y) - picture.originY);
            continue;
        }
        TTF_Font* font = fonts.Get(run.face, RoundToPixel(static_cast<float>(run.pixelSize) * s));
        // Rendered in white so that the run's colour comes from Tint alone.
        SDL_Surface* surface = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) {
            continue;
        }
        Image glyphs = Image::FromSurface(surface);
        SDL_FreeSurface(surface);
        glyphs.Tint(run.color);
        // Glyphs aren't stretched to the run's rect but centred in its height: 24 pixel rows in a
        // height of 30 start 3 pixels down.
        const int y = RoundToPixel(rect.y + (rect.height - static_cast<float>(glyphs.Height())) * 0.5f);
        picture.image.BlendOver(glyphs, x, y - picture.originY);
    }
    for (const TextInlineSprite& sprite : layout.Sprites()) {
        if (sprite.sprite == nullptr) {
            continue;
        }
        const Rect rect = Scaled(sprite.rect, s);
        Image pixels =
            ScaledSprite(*sprite.sprite, std::max(RoundToPixel(rect.width), 1), std::max(RoundToPixel(rect.height), 1));
        pixels.Tint(sprite.tint);
        picture.image.BlendOver(pixels, RoundToPixel(rect.x) - picture.originX, RoundToPixel(rect.y) - picture.originY);
    }
    return picture;
}

} // namespace Engine
