/*
 * Computes one scale and one centred area in the constructor; the conversions between canvas and
 * output units then use just these two, so ToCanvas undoes ToOutput up to rounding.
 */
#include "engine/platform/CanvasViewport.hpp"

#include <algorithm>

namespace Engine {

CanvasViewport::CanvasViewport(float outputWidth, float outputHeight, float canvasWidth, float canvasHeight)
    : canvas{std::max(canvasWidth, 1.0f), std::max(canvasHeight, 1.0f)}, output{std::max(outputWidth, 1.0f),
                                                                                std::max(outputHeight, 1.0f)} {
    // The smaller ratio lets both sides fit: 540 x 960 in 1080 x 1080 gives 1.125, an area 607.5
    // wide and bars of 236.25.
    scale = std::min(output.x / canvas.x, output.y / canvas.y);
    const float width = canvas.x * scale;
    const float height = canvas.y * scale;
    area = {(output.x - width) * 0.5f, (output.y - height) * 0.5f, width, height};
}

Vector2 CanvasViewport::ToOutput(Vector2 canvasPoint) const {
    return {area.x + canvasPoint.x * scale, area.y + canvasPoint.y * scale};
}

Rect CanvasViewport::ToOutput(const Rect& canvasRect) const {
    const Vector2 corner = ToOutput(canvasRect.Min());
    return {corner.x, corner.y, canvasRect.width * scale, canvasRect.height * scale};
}

Vector2 CanvasViewport::ToCanvas(Vector2 outputPoint) const {
    return {(outputPoint.x - area.x) / scale, (outputPoint.y - area.y) / scale};
}

} // namespace Engine
