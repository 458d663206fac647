#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Image.hpp"

#include <cstdint>
#include <span>

namespace Engine {

// An anti-aliased line through points (in output pixels) as an image, with round joins and ends: each pixel
// takes the coverage of the nearest segment, so overlapping segments never darken the joins.
struct PolylinePicture {
    Image image;
    int originX = 0;
    int originY = 0;
};

class PolylineRasterizer {
public:
    // The pixels [x0, x1) x [y0, y1) the picture may cover.
    struct Area {
        int x0 = 0;
        int y0 = 0;
        int x1 = 0;
        int y1 = 0;
    };

    static PolylinePicture Rasterize(std::span<const Vector2> points, float thickness, Color color, bool closed,
                                     const Area& visible);
    // A hash of everything that decides the picture, to find it again in a texture cache.
    static std::uint64_t Fingerprint(std::span<const Vector2> points, float thickness, Color color, bool closed,
                                     const Area& visible);
};

} // namespace Engine
