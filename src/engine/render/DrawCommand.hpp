#pragma once

#include "engine/math/Color.hpp"
#include "engine/math/Rect.hpp"
#include "engine/math/Vector2.hpp"
#include "engine/render/Sprite.hpp"

#include <cstdint>
#include <memory>

namespace Engine {

class TextLayout;

enum class DrawCommandType : std::uint8_t {
    FillRect,        // rect, color
    FillRoundedRect, // rect, color, radius (anti-aliased corners)
    FillCircle,      // rect (the circle's bounding square), color
    Sprite,          // rect, sprite, color (tint), uv, fill, sliced, rotation, flips
    Text,            // rect (the text box), text, color (tint)
    Polyline,        // points [firstPoint, firstPoint + pointCount), thickness, color, closed
    PushClip,        // rect: later commands draw only inside it (and inside every clip pushed before)
    PopClip,         // ends the latest PushClip
};

// How much of a sprite shows: the part of an image that a progress bar or a radial timer fills.
enum class FillMethod : std::uint8_t {
    None,       // the whole sprite
    Horizontal, // from the left edge (from the right with fromEnd)
    Vertical,   // from the bottom edge (from the top with fromEnd)
    Radial360,  // a pie from twelve o'clock, clockwise (counter-clockwise when clockwise is false)
};

struct ImageFill {
    FillMethod method = FillMethod::None;
    float amount = 1.0f; // 0..1, clamped when drawn
    bool fromEnd = false;
    bool clockwise = true;

    bool operator==(const ImageFill&) const = default;
};

// One drawing step. Coordinates are canvas units of the 540 x 960 reference canvas, origin top-left, y down.
// Only the fields its type names are read. Rotation, flips, uv and radial fills apply to plain sprites; a
// nine-sliced sprite is drawn upright (straight fills work on both). Text draws at the box's corner, unclipped.
struct DrawCommand {
    DrawCommandType type = DrawCommandType::FillRect;
    Rect rect;
    Color color = Color::White();
    float radius = 0.0f;
    float thickness = 1.0f;
    // Degrees clockwise about the pivot (sprites only).
    float rotation = 0.0f;
    // The rotation centre in the rect's unit square (0,0 top-left, 1,1 bottom-right).
    Vector2 pivot{0.5f, 0.5f};
    bool flipX = false;
    bool flipY = false;
    // Draw a sprite with its nine-slice borders; borderScale multiplies their size in canvas units.
    bool sliced = false;
    float borderScale = 1.0f;
    bool closed = false;
    // The part of the sprite to draw, in its unit square (0,0 top-left).
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    ImageFill fill;
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
    SpritePtr sprite;
    std::shared_ptr<const TextLayout> text;

    // Sprites and layouts are immutable, so the same pointers draw the same pixels.
    bool operator==(const DrawCommand&) const = default;
};

} // namespace Engine
