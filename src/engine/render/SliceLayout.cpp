/*
 * Works out a nine-slice grid once, in the constructor, and can then paint it into a single
 * picture. Four edges per axis are kept for the sprite and four for the output, and neighbouring
 * pieces share an edge. The size, the shape key and the composed picture are all derived from
 * these edges. Compose walks the pieces with ForEachPiece, copying those that keep their size and
 * stretching the rest.
 */
#include "engine/render/SliceLayout.hpp"

#include "engine/render/PixelRound.hpp"

#include <SDL2/SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace Engine {

SliceLayout::SliceLayout(const Sprite& sprite, float borderScale, const Rect& dst) {
    const SliceBorders& b = sprite.Borders();
    // A NaN or infinite scale falls back to 1, and a negative one becomes 0, which leaves the
    // borders no room in the output.
    const float scale = std::isfinite(borderScale) ? std::max(borderScale, 0.0f) : 1.0f;
    float left = static_cast<float>(b.left) * scale;
    float right = static_cast<float>(b.right) * scale;
    float top = static_cast<float>(b.top) * scale;
    float bottom = static_cast<float>(b.bottom) * scale;
    if (left + right > dst.width && left + right > 0.0f) {
        // One factor for both sides keeps their ratio and makes them meet: 30 and 10 in a width of
        // 20 become 15 and 5.
        const float shrink = dst.width / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (top + bottom > dst.height && top + bottom > 0.0f) {
        const float shrink = dst.height / (top + bottom);
        top *= shrink;
        bottom *= shrink;
    }
    const int sx[4] = {0, b.left, sprite.Width() - b.right, sprite.Width()};
    const int sy[4] = {0, b.top, sprite.Height() - b.bottom, sprite.Height()};
    const int dx[4] = {RoundToPixel(dst.x), RoundToPixel(dst.x + left), RoundToPixel(dst.XMax() - right),
                       RoundToPixel(dst.XMax())};
    const int dy[4] = {RoundToPixel(dst.y), RoundToPixel(dst.y + top), RoundToPixel(dst.YMax() - bottom),
                       RoundToPixel(dst.YMax())};
    std::copy(std::begin(sx), std::end(sx), sourceX);
    std::copy(std::begin(sy), std::end(sy), sourceY);
    std::copy(std::begin(dx), std::end(dx), targetX);
    std::copy(std::begin(dy), std::end(dy), targetY);
}

std::uint64_t SliceLayout::Shape() const {
    // Cutting to 16 bits first keeps the sign bits of a negative difference out of the
    // neighbouring fields.
    const auto field = [](int value) { return static_cast<std::uint64_t>(static_cast<std::uint16_t>(value)); };
    return field(targetX[1] - targetX[0]) | field(targetX[2] - targetX[0]) << 16U |
           field(targetY[1] - targetY[0]) << 32U | field(targetY[2] - targetY[0]) << 48U;
}

SliceLayout::Box SliceLayout::Middle() const {
    return {targetX[1] - targetX[0], targetY[1] - targetY[0], targetX[2] - targetX[1], targetY[2] - targetY[1]};
}

ArgbPicture SliceLayout::Compose(const ArgbPicture& source) const {
    ArgbPicture result(std::max(Width(), 0), std::max(Height(), 0));
    if (result.Empty() || source.Empty()) {
        return result;
    }
    // SDL's own smooth stretch, the one its renderer uses for a scaled copy, so the pieces look as drawn apart.
    SDL_Surface* from =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(source.Pixels()), source.Width(), source.Height(),
                                           32, source.Pitch(), SDL_PIXELFORMAT_ARGB8888);
    // Both surfaces borrow the pictures' pixels, so stretching writes straight into result and
    // freeing them leaves the pixels alone.
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(result.Pixels(), result.Width(), result.Height(), 32,
                                                           result.Pitch(), SDL_PIXELFORMAT_ARGB8888);
    if (from != nullptr && into != nullptr) {
        ForEachPiece([&](const Box& s, const Box& t) {
            const SDL_Rect sourceRect{s.x, s.y, s.w, s.h};
            // Targets are in output coordinates while the picture starts at 0, 0, so the corner is
            // subtracted.
            const SDL_Rect targetRect{t.x - X(), t.y - Y(), t.w, t.h};
            if (s.w == t.w && s.h == t.h) {
                // A piece can be narrower than its picture, so it is copied row by row; the
                // offsets rely on rows without padding.
                for (int row = 0; row < s.h; ++row) {
                    std::memcpy(result.Pixels() + static_cast<std::ptrdiff_t>(targetRect.y + row) * result.Width() +
                                    targetRect.x,
                                source.Pixels() + static_cast<std::ptrdiff_t>(s.y + row) * source.Width() + s.x,
                                static_cast<std::size_t>(s.w) * 4U);
                }
            } else {
                SDL_SoftStretchLinear(from, &sourceRect, into, &targetRect);
            }
        });
    }
    // SDL_FreeSurface ignores null, so this also holds when a surface could not be made.
    SDL_FreeSurface(from);
    SDL_FreeSurface(into);
    return result;
}

} // namespace Engine
