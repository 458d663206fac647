/*
 * Maps names to shared sprites, where a later Add under the same name replaces the earlier one.
 * Removing or replacing an entry drops only the registry's own reference, so a sprite someone else
 * still holds stays alive.
 */
#include "engine/render/SpriteRegistry.hpp"

#include "engine/log/Log.hpp"

namespace Engine {

void SpriteRegistry::Add(SpritePtr sprite) {
    if (sprite == nullptr) {
        Log::Error("A null sprite cannot be registered", "SpriteRegistry");
        return;
    }
    // Copied first, because Name() refers to a string inside the sprite that is moved away in the
    // next call.
    const std::string name = sprite->Name();
    Add(name, std::move(sprite));
}

void SpriteRegistry::Add(std::string_view name, SpritePtr sprite) {
    if (sprite == nullptr) {
        Log::Error("A null sprite cannot be registered", "SpriteRegistry");
        return;
    }
    sprites.insert_or_assign(std::string(name), std::move(sprite));
}

bool SpriteRegistry::Contains(std::string_view name) const {
    return sprites.find(name) != sprites.end();
}

SpritePtr SpriteRegistry::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    return found == sprites.end() ? nullptr : found->second;
}

void SpriteRegistry::Remove(std::string_view name) {
    const auto found = sprites.find(name);
    if (found != sprites.end()) {
        sprites.erase(found);
    }
}

SpriteRegistry& SpriteRegistry::Shared() {
    // Built on the first call, then the same object for every caller.
    static SpriteRegistry registry;
    return registry;
}

} // namespace Engine
