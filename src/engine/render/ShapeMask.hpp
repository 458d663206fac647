#pragma once

#include "engine/math/Vector2.hpp"

namespace Engine {

// Signed distances of the shapes the interface art is made of (negative inside), in pixels, and the coverage
// of a pixel by an edge: the ingredients of anti-aliased generated art.
class ShapeMask {
public:
    // A rectangle centred on centre with half-size halfSize and corner radius radius.
    static float RoundedBox(Vector2 point, Vector2 centre, Vector2 halfSize, float radius);
    static float Circle(Vector2 point, Vector2 centre, float radius);
    // A capsule (a thick segment with round ends).
    static float Capsule(Vector2 point, Vector2 from, Vector2 to, float radius);
    // A box rotated by angle radians about its centre.
    static float RotatedBox(Vector2 point, Vector2 centre, Vector2 halfSize, float radius, float angle);
    // How much of a one-pixel square the inside covers, from the distance at its centre.
    static float Coverage(float distance);
    // A soft falloff for shadows: 1 inside, easing to 0 at softness pixels outside.
    static float Soft(float distance, float softness);
};

} // namespace Engine
