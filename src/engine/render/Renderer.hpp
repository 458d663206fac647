#pragma once

#include "engine/platform/CanvasViewport.hpp"
#include "engine/render/ArgbPicture.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Image.hpp"
#include "engine/render/SliceLayout.hpp"
#include "engine/render/TextureCache.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/TextRasterizer.hpp"

#include <map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace Engine {

// Draws a DrawList through an SDL renderer (the GPU one of a window, or the software one of a headless
// canvas), with the canvas scaled into the output by a viewport. Sprites are pre-scaled to the size they are
// drawn at and texts rasterised once per layout; both are kept as textures while they are drawn and freed a
// while after they stop being drawn. On the software renderer, where a tinted or scaled copy costs far more than
// a plain one, nine-sliced sprites are also put together at their drawn size and tints baked into the pictures,
// within a bound on the pixels kept. Does not own the SDL renderer.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, FontLibrary& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void SetViewport(const CanvasViewport& viewport);
    const CanvasViewport& Viewport() const { return viewport; }

    // Fills the bars around the canvas with bars and the canvas with background.
    void Clear(Color background, Color bars = Color::Black());
    void Draw(const DrawList& list);
    // Closes a frame: textures not drawn for a while are freed.
    void EndFrame();

    struct Stats {
        std::size_t spriteTextures = 0;
        std::size_t textTextures = 0;
        std::size_t lineTextures = 0;
        // Textures made in the current frame (cache misses).
        int made = 0;
        // Pixels of the nine-sliced pictures kept ready-made.
        std::size_t slicedPixels = 0;
    };
    Stats GetStats() const;
    // Pixels of ready-made pictures (nine-sliced or tinted) kept at most in each cache, about eight full
    // canvases: sizes or tints that change every frame make new pictures, and the oldest make room for them.
    static constexpr std::size_t BakedPixelBudget = 4U * 1024U * 1024U;

    // The renderer's output as an image (slow: for screenshots and tests).
    Image ReadPixels() const;
    bool SavePng(const std::string& path) const;

private:
    SDL_Texture* MakeTexture(const Image& image);
    SDL_Texture* MakeTexture(const ArgbPicture& picture);
    // The sprite at the size, with the tint baked in where the renderer draws in software and there is room.
    const TextureCache::Entry* ScaledTexture(const Sprite& sprite, int width, int height, Color tint = Color::White());
    // The sliced sprite put together at its drawn size and tinted, or null when it does not fit the budget.
    const TextureCache::Entry* SlicedTexture(const Sprite& sprite, const SliceLayout& layout, Color tint);
    // A whole-pixel copy of a cached picture, tinted unless the tint is baked in; opaque ones are not blended.
    void CopyEntry(const TextureCache::Entry& entry, Color tint, const SDL_Rect* source, const SDL_Rect& target);
    SDL_Texture* NativeTexture(const Sprite& sprite);
    const TextureCache::Entry* TextTexture(const TextLayout& layout);
    const Sprite& RoundedSprite(int radius);
    const Sprite& CircleSprite(int diameter);

    void FillRect(const Rect& rect, Color color);
    void DrawSprite(const DrawCommand& command);
    void DrawSliced(const Sprite& sprite, float borderScale, const Rect& dst, Color tint);
    void DrawRadial(const DrawCommand& command, SDL_Texture* texture, const Rect& dst);
    void DrawText(const DrawCommand& command);
    void DrawPolyline(const DrawCommand& command, const std::vector<Vector2>& points);
    void PushClip(const Rect& rect);
    void PopClip();
    void ApplyClip();

    SDL_Renderer* renderer;
    TextRasterizer rasterizer;
    CanvasViewport viewport;
    TextureCache spriteTextures;
    TextureCache nativeTextures;
    TextureCache textTextures;
    TextureCache lineTextures;
    TextureCache slicedTextures;
    bool drawsInSoftware = false;
    std::vector<Vector2> linePoints;
    std::map<int, SpritePtr> roundedSprites;
    std::map<int, SpritePtr> circleSprites;
    struct ClipRect {
        int x, y, w, h;
    };
    std::vector<ClipRect> clips;
    std::uint64_t frame = 1;
    int made = 0;
};

} // namespace Engine
