/*
 * Turns a line through points into a small picture placed in output pixels, and computes a key for
 * finding that picture again. Rasterize bounds the line, clips the box to the visible area,
 * gathers coverage segment by segment in a float buffer and only then writes colours. Fingerprint
 * hashes the same arguments Rasterize takes, so an argument added to one has to be added to the
 * other, or a cache would return an outdated picture. Neither keeps state between calls.
 */
#include "engine/render/PolylineRasterizer.hpp"

#include "engine/render/PixelRound.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace Engine {
namespace {

// Bounds the coverage buffer: 4096 by 4096 floats take 64 MB at most.
constexpr int MaxSide = 4096;

float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    const float lengthSquared = Vector2::Dot(ab, ab);
    // The nearest point on the line is held between the two ends, which is what makes the ends
    // round. For a = (0, 0), b = (10, 0) and p = (12, 0), t is 1.2, clamped to 1, and the distance
    // is 2. Two equal points use t = 0 and draw a dot.
    const float t = lengthSquared > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).Length();
}

// An FNV-1a step for each byte: the multiplication after each xor makes the result depend on the
// order of the bytes.
void Mix(std::uint64_t& hash, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= bytes[i];
        hash *= 0x100000001B3ULL;
    }
}

} // namespace

PolylinePicture PolylineRasterizer::Rasterize(std::span<const Vector2> points, float thickness, Color color,
                                              bool closed, const Area& visible) {
    PolylinePicture picture;
    // Callers recognise "nothing to draw" by the empty image.
    if (points.size() < 2) {
        return picture;
    }
    // Lines thinner than a pixel are drawn a pixel wide and fainter.
    const float width = std::isfinite(thickness) ? std::max(thickness, 0.0f) : 1.0f;
    // A thickness of 0.5 keeps half at 0.5 and halves the alpha; a thickness of 3 gives half = 1.5
    // and full alpha.
    const float half = std::max(width, 1.0f) * 0.5f;
    const float alpha = color.a * std::min(width, 1.0f);
    float minX = std::numeric_limits<float>::infinity();
    float minY = minX;
    float maxX = -minX;
    float maxY = -minX;
    for (const Vector2& p : points) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Coverage reaches half + 0.5 from the line, so a margin of half + 1 holds the whole soft
    // edge.
    picture.originX = std::max(FloorToPixel(minX - half - 1.0f), visible.x0);
    picture.originY = std::max(FloorToPixel(minY - half - 1.0f), visible.y0);
    const int right = std::min(CeilToPixel(maxX + half + 1.0f), visible.x1);
    const int bottom = std::min(CeilToPixel(maxY + half + 1.0f), visible.y1);
    if (right <= picture.originX || bottom <= picture.originY) {
        return picture;
    }
    const int w = std::min(right - picture.originX, MaxSide);
    const int h = std::min(bottom - picture.originY, MaxSide);
    std::vector<float> coverage(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0.0f);
    const Vector2 origin{static_cast<float>(picture.originX), static_cast<float>(picture.originY)};
    // Closing adds a segment from the last point to the first. With two points it would retrace
    // the one already there, so it is left out.
    const std::size_t segments = closed && points.size() > 2 ? points.size() : points.size() - 1;
    for (std::size_t s = 0; s < segments; ++s) {
        const Vector2 a = points[s] - origin;
        const Vector2 b = points[(s + 1) % points.size()] - origin;
        // Each segment visits just its own box, cut to the picture; a segment outside it gets an
        // empty range.
        const int x0 = std::clamp(FloorToPixel(std::min(a.x, b.x) - half - 1.0f), 0, w);
        const int x1 = std::clamp(CeilToPixel(std::max(a.x, b.x) + half + 1.0f), 0, w);
        const int y0 = std::clamp(FloorToPixel(std::min(a.y, b.y) - half - 1.0f), 0, h);
        const int y1 = std::clamp(CeilToPixel(std::max(a.y, b.y) + half + 1.0f), 0, h);
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Coverage falls from 1 to 0 across one pixel centred on the line's edge. With
                // half = 1.5, a distance of 1 gives 1, 1.5 gives 0.5 and 2 gives 0.
                const float c = std::clamp(half + 0.5f - SegmentDistance(centre, a, b), 0.0f, 1.0f);
                float& cell =
                    coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
                cell = std::max(cell, c);
            }
        }
    }
    picture.image = Image(w, h);
    const unsigned char r = ToColorByte(color.r);
    const unsigned char g = ToColorByte(color.g);
    const unsigned char b = ToColorByte(color.b);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const float c =
                coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)];
            if (c > 0.0f) {
                // Coverage goes into the alpha alone; the colour stays at full strength, as
                // straight alpha requires.
                const unsigned char bytes[4] = {r, g, b, ToColorByte(alpha * c)};
                std::uint32_t packed = 0;
                std::memcpy(&packed, bytes, 4);
                picture.image.Set(x, y, packed);
            }
        }
    }
    return picture;
}

std::uint64_t PolylineRasterizer::Fingerprint(std::span<const Vector2> points, float thickness, Color color,
                                              bool closed, const Area& visible) {
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const Vector2& p : points) {
        // Members are hashed one by one, so padding in a struct can't make equal input differ.
        Mix(hash, &p.x, sizeof p.x);
        Mix(hash, &p.y, sizeof p.y);
    }
    Mix(hash, &thickness, sizeof thickness);
    const float channels[4] = {color.r, color.g, color.b, color.a};
    Mix(hash, channels, sizeof channels);
    Mix(hash, &closed, sizeof closed);
    // The visible area counts because it decides where the picture is cut off.
    const int area[4] = {visible.x0, visible.y0, visible.x1, visible.y1};
    Mix(hash, area, sizeof area);
    return hash;
}

} // namespace Engine
