#pragma once

#include "engine/math/Color.hpp"
#include "engine/render/Image.hpp"

#include <cstdint>
#include <vector>

namespace Engine {

// Pixels in the order SDL's renderers keep their textures in (ARGB8888, straight alpha): what a texture is made
// from, and where nine-sliced pictures are put together and tints applied before they become one.
class ArgbPicture {
public:
    ArgbPicture() = default;
    ArgbPicture(int width, int height);
    explicit ArgbPicture(const Image& image);

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }
    std::uint32_t* Pixels() { return pixels.data(); }
    const std::uint32_t* Pixels() const { return pixels.data(); }
    int Pitch() const { return width * 4; }

    // Multiplies every channel by the tint the way SDL's software blending modulates a tinted copy, so a
    // picture tinted here and drawn plain looks as the plain one drawn tinted.
    void Modulate(Color tint);
    // Every pixel of the rectangle fully opaque (an empty or outside one is not): such a part can be copied
    // instead of blended.
    bool Opaque(int x, int y, int w, int h) const;
    bool Opaque() const { return Opaque(0, 0, width, height); }

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace Engine
