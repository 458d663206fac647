#pragma once

#include "engine/render/SpriteRegistry.hpp"
#include "engine/text/FontLibrary.hpp"

#include <span>
#include <string_view>

namespace Engine {

// The sprites every run starts with: the generated interface shapes ("Panel", "Button", "Bar", "Badge",
// "Circle", "Ring", "RoundedRect", "PointingHand", "CardFace", "CardBack") and emoji icons for the inline
// names of the texts ("Money", "Energy", "Hunger", "Health", "Education", "LifeCrystal" and the five stats).
// The game may replace any of them by name.
class StandardSprites {
public:
    struct EmojiName {
        std::string_view name;
        std::string_view emoji;
    };
    static std::span<const EmojiName> EmojiNames();

    static void Register(SpriteRegistry& registry, FontLibrary& fonts);
};

} // namespace Engine
