/*
 * Keeps SDL textures in a hash map, stamps them with the frame of their last use and tracks their
 * summed area. Find refreshes the stamp, while the two eviction methods free only entries with an
 * older one. Each path that drops an entry also destroys its texture and adjusts the total.
 */
#include "engine/render/TextureCache.hpp"

#include <SDL2/SDL.h>
#include <algorithm>
#include <vector>

namespace Engine {

TextureCache::~TextureCache() {
    Clear();
}

std::size_t TextureCache::KeyHash::operator()(const Key& key) const {
    std::uint64_t hash = key.id * 0x9E3779B97F4A7C15ULL;
    // Going through uint32_t keeps a negative int from spreading its sign into the upper 32 bits.
    hash ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.width)) * 0xC2B2AE3D27D4EB4FULL;
    hash ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(key.height)) * 0x165667B19E3779F9ULL;
    hash ^= static_cast<std::uint64_t>(key.tint) * 0x27D4EB2F165667C5ULL;
    hash ^= (key.shape ^ (key.shape >> 31U)) * 0x94D049BB133111EBULL;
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
        // Re-inserting the same texture under its key must not destroy it, since the entry goes on
        // using it.
        if (it->second.texture != entry.texture) {
            SDL_DestroyTexture(it->second.texture);
        }
        totalArea -= it->second.area;
        it->second = entry;
    }
    totalArea += entry.area;
    return it->second;
}

void TextureCache::EvictUnusedSince(std::uint64_t frame) {
    for (auto it = entries.begin(); it != entries.end();) {
        if (it->second.lastFrame < frame) {
            SDL_DestroyTexture(it->second.texture);
            totalArea -= it->second.area;
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

bool TextureCache::MakeRoom(std::size_t area, std::size_t budget, std::uint64_t frame) {
    // With a budget of 100, a total of 90 and 30 wanted, freeing an old 15 leaves 75 + 30 = 105,
    // still too much; freeing another 10 gives 95, which fits.
    if (totalArea + area <= budget) {
        return true;
    }
    // Keys are copied out because erasing while walking the map in hash order could not free the
    // oldest first.
    std::vector<std::pair<std::uint64_t, Key>> older;
    for (const auto& [key, entry] : entries) {
        if (entry.lastFrame < frame) {
            older.emplace_back(entry.lastFrame, key);
        }
    }
    std::sort(older.begin(), older.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [lastFrame, key] : older) {
        if (totalArea + area <= budget) {
            break;
        }
        const auto found = entries.find(key);
        SDL_DestroyTexture(found->second.texture);
        totalArea -= found->second.area;
        entries.erase(found);
    }
    return totalArea + area <= budget;
}

void TextureCache::Clear() {
    for (auto& [key, entry] : entries) {
        SDL_DestroyTexture(entry.texture);
    }
    entries.clear();
    totalArea = 0;
}

} // namespace Engine
