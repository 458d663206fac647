#pragma once

#include "engine/render/Sprite.hpp"
#include "engine/text/FontLibrary.hpp"

#include <string>
#include <string_view>

namespace Engine {

// Colour-emoji icons: a glyph (or a joined sequence) of the colour font as a sprite. The font's bitmaps come
// at one size (136 x 128 a glyph); the renderer pre-scales a sprite to each size it is drawn at and caches that.
class EmojiArt {
public:
    // The glyphs' bitmap in colour; empty (and logged) when the font has no such glyph.
    static Image Render(FontLibrary& fonts, std::string_view emoji);
    // A sprite of the emoji under the name; null (and logged) when the font cannot draw it.
    static SpritePtr Make(FontLibrary& fonts, const std::string& name, std::string_view emoji);
};

} // namespace Engine
