/*
 * Records drawing calls as commands in call order. Polyline points go into one shared vector, and
 * their commands refer to them by start index and count, so the two vectors belong together.
 * clipDepth counts the open clips, which lets PopClip reject an unmatched call before it enters
 * the list.
 */
#include "engine/render/DrawList.hpp"

#include "engine/log/Log.hpp"

namespace Engine {

void DrawList::Clear() {
    commands.clear();
    points.clear();
    clipDepth = 0;
}

void DrawList::FillRect(const Rect& rect, Color color) {
    DrawCommand command;
    command.type = DrawCommandType::FillRect;
    command.rect = rect;
    command.color = color;
    commands.push_back(std::move(command));
}

void DrawList::FillRoundedRect(const Rect& rect, float radius, Color color) {
    DrawCommand command;
    command.type = DrawCommandType::FillRoundedRect;
    command.rect = rect;
    command.radius = radius;
    command.color = color;
    commands.push_back(std::move(command));
}

void DrawList::FillCircle(Vector2 centre, float radius, Color color) {
    DrawCommand command;
    command.type = DrawCommandType::FillCircle;
    // The bounding square: centre (10, 10) with radius 4 gives a rect at (6, 6) of size 8 x 8.
    command.rect = {centre.x - radius, centre.y - radius, radius * 2.0f, radius * 2.0f};
    command.radius = radius;
    command.color = color;
    commands.push_back(std::move(command));
}

DrawCommand& DrawList::DrawSprite(SpritePtr sprite, const Rect& rect, Color tint) {
    DrawCommand command;
    command.type = DrawCommandType::Sprite;
    command.sprite = std::move(sprite);
    command.rect = rect;
    command.color = tint;
    commands.push_back(std::move(command));
    // Refers to the vector's last element; a later push_back may reallocate and leave the
    // reference dangling.
    return commands.back();
}

DrawCommand& DrawList::DrawSliced(SpritePtr sprite, const Rect& rect, Color tint, float borderScale) {
    DrawCommand& command = DrawSprite(std::move(sprite), rect, tint);
    command.sliced = true;
    command.borderScale = borderScale;
    return command;
}

void DrawList::DrawText(std::shared_ptr<const TextLayout> text, const Rect& box, Color tint) {
    DrawCommand command;
    command.type = DrawCommandType::Text;
    command.text = std::move(text);
    command.rect = box;
    command.color = tint;
    commands.push_back(std::move(command));
}

void DrawList::DrawPolyline(std::span<const Vector2> linePoints, float thickness, Color color, bool closed) {
    // Fewer than two points make no segment, so nothing is recorded.
    if (linePoints.size() < 2) {
        return;
    }
    DrawCommand command;
    command.type = DrawCommandType::Polyline;
    // Taken before the points are appended: with 5 stored and 3 new ones, the command gets 5 and
    // 3, covering indices 5 to 7.
    command.firstPoint = static_cast<std::uint32_t>(points.size());
    command.pointCount = static_cast<std::uint32_t>(linePoints.size());
    command.thickness = thickness;
    command.color = color;
    command.closed = closed;
    points.insert(points.end(), linePoints.begin(), linePoints.end());
    commands.push_back(std::move(command));
}

void DrawList::DrawLine(Vector2 from, Vector2 to, float thickness, Color color) {
    // A local array is enough, since DrawPolyline copies the points.
    const Vector2 both[2] = {from, to};
    DrawPolyline(both, thickness, color);
}

void DrawList::PushClip(const Rect& rect) {
    DrawCommand command;
    command.type = DrawCommandType::PushClip;
    command.rect = rect;
    commands.push_back(std::move(command));
    ++clipDepth;
}

void DrawList::PopClip() {
    if (clipDepth == 0) {
        Log::Error("PopClip without a pushed clip rectangle", "DrawList");
        return;
    }
    DrawCommand command;
    command.type = DrawCommandType::PopClip;
    commands.push_back(std::move(command));
    --clipDepth;
}

// Clip commands are passed on to PushClip and PopClip so that clipDepth stays right; of a push
// only the rect is kept. A polyline is refused because its indices would refer to points this list
// was not given.
void DrawList::Add(DrawCommand command) {
    if (command.type == DrawCommandType::PushClip) {
        PushClip(command.rect);
        return;
    }
    if (command.type == DrawCommandType::PopClip) {
        PopClip();
        return;
    }
    if (command.type == DrawCommandType::Polyline) {
        Log::Error("A polyline is added through DrawPolyline", "DrawList");
        return;
    }
    commands.push_back(std::move(command));
}

} // namespace Engine
