/*
 * Signed distances from a point to simple outlines, and two ways to turn a distance into an
 * opacity from 0 to 1.
 */
#include "engine/render/ShapeMask.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

float ShapeMask::RoundedBox(Vector2 point, Vector2 centre, Vector2 halfSize, float radius) {
    // The radius is capped at the shorter half-side. Half sizes must not be negative, as
    // std::clamp needs its low bound no greater than its high one.
    const float r = std::clamp(radius, 0.0f, std::min(halfSize.x, halfSize.y));
    const float qx = std::abs(point.x - centre.x) - (halfSize.x - r);
    const float qy = std::abs(point.y - centre.y) - (halfSize.y - r);
    const float outside = Vector2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Length();
    // Inside, the larger of qx and qy counts: half size 10 by 10 with radius 2 gives -8 - 2 = -10
    // at the centre.
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

float ShapeMask::Circle(Vector2 point, Vector2 centre, float radius) {
    return (point - centre).Length() - radius;
}

float ShapeMask::Capsule(Vector2 point, Vector2 from, Vector2 to, float radius) {
    const Vector2 along = to - from;
    const float lengthSquared = Vector2::Dot(along, along);
    // A segment of no length keeps t at 0, which avoids dividing by zero and leaves a circle
    // around from.
    const float t =
        lengthSquared > 0.0f ? std::clamp(Vector2::Dot(point - from, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (point - (from + along * t)).Length() - radius;
}

float ShapeMask::RotatedBox(Vector2 point, Vector2 centre, Vector2 halfSize, float radius, float angle) {
    const Vector2 d = point - centre;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const Vector2 local{d.x * c + d.y * s, -d.x * s + d.y * c};
    return RoundedBox(local, {0.0f, 0.0f}, halfSize, radius);
}

float ShapeMask::Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float ShapeMask::Soft(float distance, float softness) {
    if (softness <= 0.0f) {
        return Coverage(distance);
    }
    const float t = std::clamp(distance / softness, 0.0f, 1.0f);
    const float fade = 1.0f - t;
    // Halfway out, fade is 0.5 and the result 0.25 * 2 = 0.5.
    return fade * fade * (3.0f - 2.0f * fade);
}

} // namespace Engine
