#pragma once

#include "engine/math/Vector2.hpp"
#include "engine/ui/Graphic.hpp"

#include <vector>

namespace Engine {

// A polyline drawn in its interface rectangle (a price chart). Points are in the rectangle's unit square
// (0,0 lower-left, 1,1 upper-right) when relative, else in the rectangle's own units from its lower-left
// corner. Points edited in place through EditPoints show once the line is marked for redrawing; SetPoints
// marks it itself. The line takes the graphic's colour and does not catch pointer rays unless asked to.
class InterfaceLineRenderer : public Graphic {
public:
    InterfaceLineRenderer();

    void SetPoints(std::vector<Vector2> points);
    const std::vector<Vector2>& GetPoints() const { return points; }
    std::vector<Vector2>& EditPoints() { return points; }
    void MarkForRedraw() { drawnPoints = points; }

    bool IsRelativeSize() const { return relativeSize; }
    void SetRelativeSize(bool relative) { relativeSize = relative; }
    float GetLineThickness() const { return thickness; }
    // Canvas units; negative and non-finite values draw nothing.
    void SetLineThickness(float value) { thickness = value; }

    // The points that will be drawn, in the draw list's canvas terms (y down), for a rectangle placement.
    std::vector<Vector2> CanvasPoints(const GraphicDrawContext& context) const;
    void Draw(GraphicDrawContext& context) const override;

private:
    std::vector<Vector2> points;
    std::vector<Vector2> drawnPoints;
    bool relativeSize = true;
    float thickness = 2.0f;
};

} // namespace Engine
