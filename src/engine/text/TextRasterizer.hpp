#pragma once

#include "engine/render/Image.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/TextLayout.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace Engine {

// The picture of a laid-out text: glyph runs in their colours, emoji scaled to the line, inline sprites.
struct TextPicture {
    Image image;
    // Where the image's top-left pixel sits relative to the text box's top-left corner.
    int originX = 0;
    int originY = 0;
};

// Draws text layouts into images. Keeps the scaled emoji and inline sprites it made, since a label that
// changes every frame ("1,250 coins" with a coin) would otherwise scale the same icon again each time.
class TextRasterizer {
public:
    explicit TextRasterizer(FontLibrary& fonts);

    // scale > 1 draws the text for an output larger than the canvas (glyphs at scaled font sizes).
    TextPicture Rasterize(const TextLayout& layout, float scale = 1.0f);

    std::size_t CachedPictures() const { return emoji.size() + sprites.size(); }

private:
    const Image& ScaledEmoji(const std::string& text, int width, int height);
    const Image& ScaledSprite(const Sprite& sprite, int width, int height);

    FontLibrary& fonts;
    std::map<std::tuple<std::string, int, int>, Image> emoji;
    std::map<std::tuple<std::uint64_t, int, int>, Image> sprites;
};

} // namespace Engine
