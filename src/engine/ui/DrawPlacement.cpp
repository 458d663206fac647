/*
 * Turns a 2D map and a local rectangle into draw list terms, going from y up to y down. From
 * splits the map into scale, rotation and mirroring around the pivot, while Bounds just encloses
 * the four mapped corners.
 */
#include "engine/ui/DrawPlacement.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

DrawPlacement DrawPlacement::From(const Affine2& world, const Rect& local, float canvasHeight) {
    DrawPlacement placement;
    float scaleX = std::sqrt(world.a * world.a + world.b * world.b);
    float scaleY = std::sqrt(world.c * world.c + world.d * world.d);
    const float angle = std::atan2(world.b, world.a);
    // A mirrored map has a negative determinant: keep the x axis's direction and flip y.
    if (world.Determinant() < 0.0f) {
        placement.flipY = true;
        scaleY = -scaleY;
    }
    // A counter-clockwise turn with y up has the opposite sign in clockwise degrees, so 30 becomes
    // -30. Tiny angles snap to exactly 0 because InterfaceImage::Draw compares the rotation with
    // 0.0f.
    placement.rotation = -angle * 180.0f / std::numbers::pi_v<float>;
    if (std::abs(placement.rotation) < 1e-4f) {
        placement.rotation = 0.0f;
    }

    const Vector2 origin = world.Apply({0.0f, 0.0f}); // the pivot on the canvas, y up
    const float width = local.width * scaleX;
    const float height = local.height * std::abs(scaleY);
    // The local origin is the pivot, so x = -50 with width 200 gives 0.25. An empty side has no
    // ratio and takes the middle.
    const float pivotX = local.width != 0.0f ? -local.x / local.width : 0.5f;
    const float pivotY = local.height != 0.0f ? -local.y / local.height : 0.5f;
    placement.pivot = {pivotX, 1.0f - pivotY};
    const float left = origin.x - pivotX * width;
    const float top = (canvasHeight - origin.y) - (1.0f - pivotY) * height;
    placement.box = {left, top, width, height};
    // With canvasHeight 960, origin.y 100, height 50 and pivotY 0.2, the pivot line is at 860: the
    // plain box spans 820 to 870, the mirrored one 850 to 900.
    if (placement.flipY) {
        // Mirrored about the pivot: the box flips around the pivot's line.
        placement.box.y = (canvasHeight - origin.y) - pivotY * height;
        placement.pivot.y = pivotY;
    }
    return placement;
}

Rect DrawPlacement::Bounds(const Affine2& world, const Rect& local, float canvasHeight) {
    const Vector2 corners[4] = {world.Apply(local.Min()), world.Apply({local.x, local.YMax()}),
                                world.Apply(local.Max()), world.Apply({local.XMax(), local.y})};
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vector2& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    // The highest edge with y up becomes the top edge with y down, hence maxY.
    return {minX, canvasHeight - maxY, maxX - minX, maxY - minY};
}

} // namespace Engine
