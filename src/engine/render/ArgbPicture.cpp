/*
 * Holds 32-bit pixels in rows without padding, so pixel (x, y) is at y * width + x, and tints them
 * or tests them for opacity in place.
 */
#include "engine/render/ArgbPicture.hpp"

#include "engine/render/PixelRound.hpp"

#include <SDL2/SDL.h>
#include <algorithm>

namespace Engine {

// Negative sizes become 0 and give an empty picture; otherwise every pixel starts fully
// transparent.
ArgbPicture::ArgbPicture(int w, int h)
    : width(std::max(w, 0)), height(std::max(h, 0)),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0U) {}

ArgbPicture::ArgbPicture(const Image& image) : ArgbPicture(image.Width(), image.Height()) {
    if (!Empty()) {
        SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, image.Bytes(), image.Pitch(), SDL_PIXELFORMAT_ARGB8888,
                          pixels.data(), Pitch());
    }
}

void ArgbPicture::Modulate(Color tint) {
    // Channel factors by shift: alpha, red, green, blue.
    const std::uint32_t a = ToColorByte(tint.a);
    const std::uint32_t r = ToColorByte(tint.r);
    const std::uint32_t g = ToColorByte(tint.g);
    const std::uint32_t b = ToColorByte(tint.b);
    // A white tint would change nothing, so the pass over the pixels is skipped.
    if (a == 255 && r == 255 && g == 255 && b == 255) {
        return;
    }
    // Isolates one channel, scales it and puts it back. The division rounds down: 200 with factor
    // 128 gives 25600 / 255 = 100.
    const auto scaled = [](std::uint32_t pixel, unsigned shift, std::uint32_t factor) {
        return ((pixel >> shift & 0xFFU) * factor / 255U) << shift;
    };
    for (std::uint32_t& pixel : pixels) {
        pixel = scaled(pixel, 24, a) | scaled(pixel, 16, r) | scaled(pixel, 8, g) | scaled(pixel, 0, b);
    }
}

bool ArgbPicture::Opaque(int x, int y, int w, int h) const {
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > width || y + h > height) {
        return false;
    }
    for (int row = y; row < y + h; ++row) {
        // Rows are checked one by one because the rectangle may be narrower than the picture.
        const std::uint32_t* start = pixels.data() + static_cast<std::ptrdiff_t>(row) * width + x;
        if (!std::all_of(start, start + w, [](std::uint32_t pixel) { return pixel >> 24U == 0xFFU; })) {
            return false;
        }
    }
    return true;
}

} // namespace Engine
