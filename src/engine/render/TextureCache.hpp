#pragma once

#include <cstdint>
#include <unordered_map>

struct SDL_Texture;

namespace Engine {

// Textures by (source id, width, height), each remembering the frame it was last drawn in, so pictures that
// are no longer drawn can be freed. Owns its textures.
class TextureCache {
public:
    struct Key {
        std::uint64_t id = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
        int originX = 0;
        int originY = 0;
    };

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry, marked as used in the frame; null when absent.
    Entry* Find(const Key& key, std::uint64_t frame);
    Entry& Insert(const Key& key, Entry entry);
    // Frees every texture last used before the frame.
    void EvictUnusedSince(std::uint64_t frame);
    void Clear();
    std::size_t Size() const { return entries.size(); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    std::unordered_map<Key, Entry, KeyHash> entries;
};

} // namespace Engine
