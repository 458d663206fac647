/*
 * Draws an emoji string with the emoji font and wraps the picture as a sprite. Render answers
 * failure with an empty image, which Make turns into null.
 */
#include "engine/render/EmojiArt.hpp"

#include "engine/log/Log.hpp"
#include "engine/text/Utf8.hpp"

#include <SDL2/SDL_ttf.h>

namespace Engine {

Image EmojiArt::Render(FontLibrary& fonts, std::string_view emoji) {
    TTF_Font* font = fonts.Get(FontFace::Emoji, 0);
    const std::vector<CodePoint> points = Utf8::Decode(emoji);
    // Only the first code point is looked up, so the check says nothing about the rest of a joined
    // sequence.
    if (points.empty() || TTF_GlyphIsProvided32(font, points.front().value) == 0) {
        Log::Error("The emoji font has no glyph for \"" + std::string(emoji) + "\"", "EmojiArt");
        return {};
    }
    // SDL_ttf needs a terminating zero, which a string_view does not promise.
    const std::string text(emoji);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (surface == nullptr) {
        Log::Error("The emoji \"" + text + "\" could not be drawn: " + TTF_GetError(), "EmojiArt");
        return {};
    }
    Image image = Image::FromSurface(surface);
    SDL_FreeSurface(surface);
    return image;
}

SpritePtr EmojiArt::Make(FontLibrary& fonts, const std::string& name, std::string_view emoji) {
    Image image = Render(fonts, emoji);
    if (image.Empty()) {
        return nullptr;
    }
    return Sprite::Make(name, std::move(image));
}

} // namespace Engine
