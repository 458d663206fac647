/*
 * Holds the pixel work behind Image: filling, compositing, tinting, resampling, cropping and
 * copying to and from SDL surfaces. A pixel travels as one 32-bit word, and Pack and Unpack
 * convert it through memory, so its bytes lie in the order R, G, B, A that both the stb resizer
 * and SDL_PIXELFORMAT_RGBA32 expect. Both blending methods end in the same Over formula and differ
 * in where the source alpha comes from. Coordinates outside an image are clipped or ignored, and
 * empty input yields an empty or transparent picture.
 */
#include "engine/render/Image.hpp"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <stb/stb_image_resize.h>

namespace Engine {
namespace {

std::uint8_t ToByte(float value) {
    const float clamped = std::clamp(value, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

// Copying bytes instead of shifting keeps R at the lowest address on little- and big-endian
// machines alike.
std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    std::uint32_t packed = 0;
    const std::uint8_t bytes[4] = {r, g, b, a};
    std::memcpy(&packed, bytes, 4);
    return packed;
}

void Unpack(std::uint32_t packed, std::uint8_t (&bytes)[4]) {
    std::memcpy(bytes, &packed, 4);
}

// "Over" of straight-alpha colours: the result keeps its own colour where the lower pixel is transparent.
std::uint32_t Over(const std::uint8_t (&src)[4], float srcAlpha, std::uint32_t below) {
    std::uint8_t dst[4];
    Unpack(below, dst);
    const float dstAlpha = dst[3] / 255.0f;
    const float outAlpha = srcAlpha + dstAlpha * (1.0f - srcAlpha);
    // Both pixels are fully transparent here, and the division below would be by zero.
    if (outAlpha <= 0.0f) {
        return 0;
    }
    std::uint8_t out[4];
    for (int c = 0; c < 3; ++c) {
        // Dividing by outAlpha undoes the weighting, so the result is straight alpha again. A
        // source of 200 at alpha 0.5 over an opaque 100 gives (100 + 50) / 1 = 150; over a
        // transparent pixel it gives 100 / 0.5 = 200, its own colour.
        const float value = (src[c] * srcAlpha + dst[c] * dstAlpha * (1.0f - srcAlpha)) / outAlpha;
        out[c] = static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
    }
    out[3] = ToByte(outAlpha);
    return Pack(out[0], out[1], out[2], out[3]);
}

} // namespace

// The pixel count is computed from the clamped members, which are declared before the vector and
// so are ready when it is built.
Image::Image(int w, int h, Color fill)
    : width(std::max(w, 0)), height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
             Pack(ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a))) {
    // An image with one zero side loses the other too, so empty images compare equal whatever size
    // was asked for.
    if (width == 0 || height == 0) {
        width = 0;
        height = 0;
        pixels.clear();
    }
}

std::uint32_t Image::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
}

// Writes outside the image are dropped, so callers may draw shapes that run over the edge.
void Image::Set(int x, int y, std::uint32_t rgba) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = rgba;
}

void Image::BlendPixel(int x, int y, Color color, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    const float alpha = std::clamp(color.a * coverage, 0.0f, 1.0f);
    if (alpha <= 0.0f) {
        return;
    }
    // The 255 is a filler: Over takes the source alpha as its own argument and doesn't read
    // src[3].
    const std::uint8_t src[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    auto& pixel = pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
    pixel = Over(src, alpha, pixel);
}

void Image::BlendOver(const Image& src, int x, int y) {
    // The loop bounds do the clipping, so the direct index below needs no check. With x = -3 the
    // first three source columns are skipped; with no overlap the end is not past the start and
    // nothing runs.
    const int startX = std::max(0, -x);
    const int startY = std::max(0, -y);
    const int endX = std::min(src.width, width - x);
    const int endY = std::min(src.height, height - y);
    for (int sy = startY; sy < endY; ++sy) {
        for (int sx = startX; sx < endX; ++sx) {
            std::uint8_t s[4];
            Unpack(src.Get(sx, sy), s);
            if (s[3] == 0) {
                continue;
            }
            auto& pixel = pixels[static_cast<std::size_t>(sy + y) * static_cast<std::size_t>(width) +
                                 static_cast<std::size_t>(sx + x)];
            // Opaque source or transparent destination: the source pixel as it is.
            std::uint8_t below[4];
            Unpack(pixel, below);
            const bool plainCopy = s[3] == 255 || below[3] == 0;
            pixel = plainCopy ? src.Get(sx, sy) : Over(s, s[3] / 255.0f, pixel);
        }
    }
}

void Image::Tint(Color tint) {
    const unsigned factors[4] = {ToByte(tint.r), ToByte(tint.g), ToByte(tint.b), ToByte(tint.a)};
    // A white, opaque tint would leave each byte as it is, so the pass over the pixels is saved.
    if (factors[0] == 255 && factors[1] == 255 && factors[2] == 255 && factors[3] == 255) {
        return;
    }
    for (auto& pixel : pixels) {
        std::uint8_t bytes[4];
        Unpack(pixel, bytes);
        for (int c = 0; c < 4; ++c) {
            // Adding 127 rounds to nearest instead of down, and a factor of 255 returns the byte
            // unchanged. For example 255 * 128 + 127 = 32767, divided by 255 gives 128.
            bytes[c] = static_cast<std::uint8_t>((bytes[c] * factors[c] + 127U) / 255U);
        }
        pixel = Pack(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
}

// The sRGB call averages colours in linear light, which keeps blends of light and dark pixels from
// turning too dark.
Image Image::Resized(int newWidth, int newHeight) const {
    Image result(newWidth, newHeight);
    // Resizing an empty image to a real size gives a transparent picture of that size.
    if (result.Empty() || Empty()) {
        return result;
    }
    if (newWidth == width && newHeight == height) {
        return *this;
    }
    // The alpha channel (index 3) weights the colours, so transparent neighbours do not darken the edges.
    stbir_resize_uint8_srgb(Bytes(), width, height, Pitch(), result.Bytes(), newWidth, newHeight, result.Pitch(), 4, 3,
                            0);
    return result;
}

Image Image::Cropped(int x, int y, int w, int h) const {
    // The right and bottom ends are clamped from the start corner up, so they can't fall before
    // it. On an image 10 wide, x = -2 and w = 5 give columns 0 to 3, a result 3 wide with no
    // padding for the missing part.
    const int x0 = std::clamp(x, 0, width);
    const int y0 = std::clamp(y, 0, height);
    const int x1 = std::clamp(x + std::max(w, 0), x0, width);
    const int y1 = std::clamp(y + std::max(h, 0), y0, height);
    Image result(x1 - x0, y1 - y0);
    for (int row = y0; row < y1; ++row) {
        for (int column = x0; column < x1; ++column) {
            result.Set(column - x0, row - y0, Get(column, row));
        }
    }
    return result;
}

// The caller keeps ownership of its surface; the converted copy belongs to this function and is
// freed before it returns.
Image Image::FromSurface(SDL_Surface* surface) {
    if (surface == nullptr) {
        return {};
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (converted == nullptr) {
        return {};
    }
    Image result(converted->w, converted->h);
    SDL_LockSurface(converted);
    // Rows are copied one at a time because a surface's pitch may include padding, while image
    // rows are packed.
    for (int row = 0; row < result.height; ++row) {
        std::memcpy(result.Bytes() + static_cast<std::ptrdiff_t>(row) * result.Pitch(),
                    static_cast<const std::uint8_t*>(converted->pixels) +
                        static_cast<std::ptrdiff_t>(row) * converted->pitch,
                    static_cast<std::size_t>(result.Pitch()));
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return result;
}

// SDL surfaces need real sides, so an empty image becomes one transparent pixel. The result is
// null when SDL can't create the surface.
SDL_Surface* Image::ToSurface() const {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return nullptr;
    }
    SDL_LockSurface(surface);
    // The surface has a single row in this case, so clearing one pitch clears it all; the copy
    // loop below then runs zero times.
    if (Empty()) {
        std::memset(surface->pixels, 0, static_cast<std::size_t>(surface->pitch));
    }
    for (int row = 0; row < height; ++row) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch,
                    Bytes() + static_cast<std::ptrdiff_t>(row) * Pitch(), static_cast<std::size_t>(Pitch()));
    }
    SDL_UnlockSurface(surface);
    return surface;
}

} // namespace Engine
