#pragma once

#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"

namespace Engine {

// Fits the reference canvas into an output of another size: uniformly scaled, centred, with bars (letterboxing)
// on the sides or at the top and bottom.
class CanvasViewport {
public:
    static constexpr float ReferenceWidth = 540.0f;
    static constexpr float ReferenceHeight = 960.0f;

    CanvasViewport() = default;
    CanvasViewport(float outputWidth, float outputHeight, float canvasWidth = ReferenceWidth,
                   float canvasHeight = ReferenceHeight);

    float Scale() const { return scale; }
    // Where the canvas lands in the output, in output pixels (y down).
    Rect Area() const { return area; }
    Vector2 CanvasSize() const { return canvas; }
    Vector2 OutputSize() const { return output; }

    Vector2 ToOutput(Vector2 canvasPoint) const;
    Rect ToOutput(const Rect& canvasRect) const;
    Vector2 ToCanvas(Vector2 outputPoint) const;

private:
    Vector2 canvas{ReferenceWidth, ReferenceHeight};
    Vector2 output{ReferenceWidth, ReferenceHeight};
    float scale = 1.0f;
    Rect area{0.0f, 0.0f, ReferenceWidth, ReferenceHeight};
};

} // namespace Engine
