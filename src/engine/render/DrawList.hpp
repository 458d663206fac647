#pragma once

#include "engine/render/DrawCommand.hpp"

#include <span>
#include <vector>

namespace Engine {

// The flat list of drawing steps of one frame, in painting order (later commands on top). The interface builds
// it from the visible tree each frame; a Renderer draws it. Coordinates: canvas units, origin top-left, y down.
class DrawList {
public:
    void Clear();

    void FillRect(const Rect& rect, Color color);
    void FillRoundedRect(const Rect& rect, float radius, Color color);
    void FillCircle(Vector2 centre, float radius, Color color);
    // A sprite stretched over rect and tinted; the returned command may be adjusted (uv, fill, rotation, flips)
    // until the next call that adds a command.
    DrawCommand& DrawSprite(SpritePtr sprite, const Rect& rect, Color tint = Color::White());
    // A nine-sliced sprite: corners at borderScale times their pixel size, edges and middle stretched.
    DrawCommand& DrawSliced(SpritePtr sprite, const Rect& rect, Color tint = Color::White(), float borderScale = 1.0f);
    // A laid-out text whose box has its top-left corner at rect's; the layout places the lines inside the box.
    void DrawText(std::shared_ptr<const TextLayout> text, const Rect& box, Color tint = Color::White());
    // Connected segments of the given thickness; closed joins the last point to the first.
    void DrawPolyline(std::span<const Vector2> points, float thickness, Color color, bool closed = false);
    void DrawLine(Vector2 from, Vector2 to, float thickness, Color color);
    void PushClip(const Rect& rect);
    // Ignored (and logged) when nothing is pushed.
    void PopClip();

    // Appends a finished command (and nothing else); the points of a polyline go through DrawPolyline.
    void Add(DrawCommand command);

    const std::vector<DrawCommand>& Commands() const { return commands; }
    const std::vector<Vector2>& Points() const { return points; }
    std::size_t Size() const { return commands.size(); }
    bool Empty() const { return commands.empty(); }
    int ClipDepth() const { return clipDepth; }

    // Whether two lists draw the same frame (a window need not draw an unchanged frame again).
    bool operator==(const DrawList&) const = default;

private:
    std::vector<DrawCommand> commands;
    std::vector<Vector2> points;
    int clipDepth = 0;
};

} // namespace Engine
