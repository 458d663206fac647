#pragma once

#include "engine/render/Image.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/TextLayout.hpp"

namespace Engine {

// The picture of a laid-out text: glyph runs in their colours, emoji scaled to the line, inline sprites.
struct TextPicture {
    Image image;
    // Where the image's top-left pixel sits relative to the text box's top-left corner.
    int originX = 0;
    int originY = 0;
};

class TextRasterizer {
public:
    // scale > 1 draws the text for an output larger than the canvas (glyphs at scaled font sizes).
    static TextPicture Rasterize(const TextLayout& layout, FontLibrary& fonts, float scale = 1.0f);
};

} // namespace Engine
