/*
 * Turns a copied list of points into a polyline on the draw list. Edits reach the screen only
 * through MarkForRedraw, which copies points into drawnPoints, the list that drawing reads.
 */
#include "engine/fx/InterfaceLineRenderer.hpp"

#include "engine/render/DrawList.hpp"

#include <cmath>

namespace Engine {

InterfaceLineRenderer::InterfaceLineRenderer() {
    SetRaycastTarget(false);
}

void InterfaceLineRenderer::SetPoints(std::vector<Vector2> newPoints) {
    points = std::move(newPoints);
    MarkForRedraw();
}

std::vector<Vector2> InterfaceLineRenderer::CanvasPoints(const GraphicDrawContext& context) const {
    std::vector<Vector2> result;
    result.reserve(drawnPoints.size());
    const Rect& local = context.local;
    for (const Vector2& point : drawnPoints) {
        const Vector2 inRect = relativeSize ? Vector2(local.x + point.x * local.width, local.y + point.y * local.height)
                                            : Vector2(local.x + point.x, local.y + point.y);
        const Vector2 world = context.world.Apply(inRect);
        // Flips y for the draw list: on a canvas 600 high, a world y of 100 becomes 500.
        result.emplace_back(world.x, context.canvasHeight - world.y);
    }
    return result;
}

void InterfaceLineRenderer::Draw(GraphicDrawContext& context) const {
    if (drawnPoints.size() < 2 || !std::isfinite(thickness) || thickness <= 0.0f) {
        return;
    }
    const Color color = DrawColor(context.alpha);
    if (color.a <= 0.0f) {
        return;
    }
    // Thickness follows the rectangle's scale on the canvas.
    const float scale = std::sqrt(std::abs(context.world.Determinant()));
    // The determinant is the area factor, so its root is the length factor: a uniform scale of 2
    // gives 4, then 2, and thickness 2 is drawn as 4.
    const std::vector<Vector2> canvas = CanvasPoints(context);
    context.list.DrawPolyline(canvas, thickness * scale, color);
}

} // namespace Engine
