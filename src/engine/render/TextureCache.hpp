#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

struct SDL_Texture;

namespace Engine {

// Textures by (source id, width, height, tint, shape), each remembering the frame it was last drawn in, so
// pictures that are no longer drawn can be freed, and counting the pixels it holds, so it can be kept within a
// budget. Owns its textures.
class TextureCache {
public:
    struct Key {
        std::uint64_t id = 0;
        int width = 0;
        int height = 0;
        // The tint baked into the picture (RGBA bytes), white for none.
        std::uint32_t tint = 0xFFFFFFFFU;
        // What else decides the picture, such as where a nine-sliced one's pieces meet.
        std::uint64_t shape = 0;
        bool operator==(const Key&) const = default;
    };
    struct Part {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
        int originX = 0;
        int originY = 0;
        // A part whose pixels are all opaque (the whole picture, a middle or none): copied without blending
        // when the picture is not tinted see-through.
        Part opaque{};
        // The tint is in the pixels: drawn untinted.
        bool tintBaked = false;
        std::size_t area = 0;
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
    // Frees the least recently drawn textures not drawn in the frame until area more pixels fit in budget;
    // false when they cannot fit because the frame's own pictures fill it.
    bool MakeRoom(std::size_t area, std::size_t budget, std::uint64_t frame);
    std::size_t Size() const { return entries.size(); }
    std::size_t Area() const { return totalArea; }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::size_t totalArea = 0;
};

} // namespace Engine
