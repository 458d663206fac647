/*
 * Looks an emoji's sprite up in the shared registry and draws it on the first request.
 */
#include "game/ui/EmojiSprites.hpp"

#include "engine/render/EmojiArt.hpp"
#include "engine/render/SpriteRegistry.hpp"
#include "engine/text/FontLibrary.hpp"

#include <string>

namespace Quelt {

Engine::SpritePtr EmojiSprites::Get(std::string_view emoji) {
    if (emoji.empty()) {
        return nullptr;
    }
    // The prefix keeps emoji apart from other registry names. Make gets the same name because Add
    // takes just the sprite.
    const std::string name = "emoji:" + std::string(emoji);
    Engine::SpriteRegistry& registry = Engine::SpriteRegistry::Shared();
    if (Engine::SpritePtr found = registry.Find(name)) {
        return found;
    }
    Engine::SpritePtr made = Engine::EmojiArt::Make(Engine::FontLibrary::Shared(), name, emoji);
    // A failed drawing is not stored, so the next request tries again.
    if (made) {
        registry.Add(made);
    }
    return made;
}

} // namespace Quelt
