#pragma once

#include "engine/render/Sprite.hpp"

#include <map>
#include <string>
#include <string_view>

namespace Engine {

// Sprites by name ("Money", "Energy", the stat names, ...): inline text sprites and images look them up here.
// The game fills it at start-up with emoji icons or generated shapes.
class SpriteRegistry {
public:
    // Adds or replaces the sprite under its own name.
    void Add(SpritePtr sprite);
    // Adds or replaces the sprite under another name.
    void Add(std::string_view name, SpritePtr sprite);
    bool Contains(std::string_view name) const;
    // The sprite, or null when no sprite has the name.
    SpritePtr Find(std::string_view name) const;
    void Remove(std::string_view name);
    std::size_t Count() const { return sprites.size(); }

    // The registry shared by the whole run.
    static SpriteRegistry& Shared();

private:
    std::map<std::string, SpritePtr, std::less<>> sprites;
};

} // namespace Engine
