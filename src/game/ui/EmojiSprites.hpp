#pragma once

#include "engine/render/Sprite.hpp"

#include <string_view>

namespace Quelt {

// Sprites of the colour emoji that data items carry as icons, made once per emoji.
class EmojiSprites {
public:
    // None for an empty text or one the font cannot draw.
    static Engine::SpritePtr Get(std::string_view emoji);
};

} // namespace Quelt
