#pragma once

#include "engine/math/Color.hpp"

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace Engine {

// A block of RGBA pixels, 8 bits a channel, straight (not premultiplied) alpha, rows top to bottom.
// Generated art, emoji bitmaps and rasterised text are built as images and become textures later.
class Image {
public:
    Image() = default;
    Image(int width, int height, Color fill = Color::Clear());

    int Width() const { return width; }
    int Height() const { return height; }
    bool Empty() const { return width == 0 || height == 0; }

    // Pixel as 0xAABBGGRR in memory order R, G, B, A; out-of-range reads give transparent.
    std::uint32_t Get(int x, int y) const;
    void Set(int x, int y, std::uint32_t rgba);
    // Composes one pixel over the stored one ("over" with straight alpha); coverage scales the alpha.
    void BlendPixel(int x, int y, Color color, float coverage = 1.0f);
    // Composes src over this image with its top-left corner at (x, y), clipped to this image.
    void BlendOver(const Image& src, int x, int y);
    // Multiplies every pixel's colour by tint (alpha too).
    void Tint(Color tint);

    // A smooth resampling to the given size (colour weighted by alpha, so edges keep their colour).
    Image Resized(int newWidth, int newHeight) const;
    // The rectangle [x, x+w) x [y, y+h), clipped.
    Image Cropped(int x, int y, int w, int h) const;

    const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(pixels.data()); }
    std::uint8_t* Bytes() { return reinterpret_cast<std::uint8_t*>(pixels.data()); }
    int Pitch() const { return width * 4; }

    // Copies any SDL surface (converted to RGBA) into an image; a null surface gives an empty image.
    static Image FromSurface(SDL_Surface* surface);
    // A new surface of format SDL_PIXELFORMAT_RGBA32 holding a copy of the pixels; free it with SDL_FreeSurface.
    SDL_Surface* ToSurface() const;

    bool operator==(const Image&) const = default;

private:
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

} // namespace Engine
