#include "engine/render/TextureCache.hpp"

#include <SDL2/SDL.h>

namespace Engine {

TextureCache::~TextureCache() {
    Clear();
}

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
    std::uint64_t hash = key.id * 0x9E3779B97F4A7C15ULL;
    hash ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.width)) * 0xC2B2AE3D27D4EB4FULL;
    hash ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.height)) * 0x165667B19E3779F9ULL;
    return static_cast<std::size_t>(hash ^ (hash >> 29U));
}

TextureCache::Entry* TextureCache::Find(const Key& key, std::uint64_t frame) {
    const auto found = entries.find(key);
    if (found == entries.end()) {
        return nullptr;
    }
    found->second.lastFrame = frame;
    return &found->second;
}

TextureCache::Entry& TextureCache::Insert(const Key& key, Entry entry) {
    auto [it, inserted] = entries.try_emplace(key, entry);
    if (!inserted) {
        if (it->second.texture != entry.texture) {
            SDL_DestroyTexture(it->second.texture);
        }
        it->second = entry;
    }
    return it->second;
}

void TextureCache::EvictUnusedSince(std::uint64_t frame) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.lastFrame < frame) {
            SDL_DestroyTexture(it->second.texture);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [key, entry] : entries) {
        SDL_DestroyTexture(entry.texture);
    }
    entries.clear();
}

} // namespace Engine
