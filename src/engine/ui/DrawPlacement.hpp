#pragma once

#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/ui/Affine2.hpp"

namespace Engine {

// Where an element's rectangle lands in the draw list's terms (canvas units, origin top-left, y down): the
// unrotated box, its rotation in degrees clockwise about the pivot, and whether the scale mirrors it.
struct DrawPlacement {
    Rect box;
    float rotation = 0.0f;
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;

    // world maps the element's own space (y up, origin at its pivot) to the canvas (y up, origin bottom-left);
    // local is the element's rectangle in its own space; canvasHeight turns y up into y down.
    static DrawPlacement From(const Affine2& world, const Rect& local, float canvasHeight);
    // The unrotated box when rotation is zero: the axis-aligned bounds of the rectangle otherwise.
    static Rect Bounds(const Affine2& world, const Rect& local, float canvasHeight);
};

} // namespace Engine
