/*
 * Draws an image as a sprite command or, without a sprite, as a plain shape, and proposes a layout
 * size from the sprite. Draw takes its tint from Graphic and its box from DrawPlacement, then
 * picks the shape or sprite call. Plain bars are filled by shrinking the box, while sprites keep
 * their box and carry the fill settings in the command.
 */
#include "engine/ui/InterfaceImage.hpp"

#include "engine/render/DrawList.hpp"
#include "engine/ui/DrawPlacement.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

// Shrinks a box to the sprite's aspect, centred.
Rect FitAspect(const Rect& box, float aspect) {
    // These guards also keep the divisions below away from zero.
    if (aspect <= 0.0f || box.height <= 0.0f) {
        return box;
    }
    // A 200 by 100 box with aspect 1 is too wide (2 > 1), so the width becomes 100 and x moves by
    // 50.
    if (box.width / box.height > aspect) {
        const float width = box.height * aspect;
        return {box.x + (box.width - width) * 0.5f, box.y, width, box.height};
    }
    const float height = box.width / aspect;
    return {box.x, box.y + (box.height - height) * 0.5f, box.width, height};
}

// A plain-colour bar filled along one axis.
Rect FillPart(const Rect& box, FillMethod method, float amount, bool fromEnd) {
    // Methods other than horizontal and vertical return the whole box. A 200 wide box at 0.25 from
    // the end becomes 50 wide, starting 150 further right.
    Rect part = box;
    if (method == FillMethod::Horizontal) {
        part.width = box.width * amount;
        if (fromEnd) {
            part.x = box.XMax() - part.width;
        }
    } else if (method == FillMethod::Vertical) {
        part.height = box.height * amount;
        if (!fromEnd) { // from the bottom edge, which is the larger y when drawing
            part.y = box.YMax() - part.height;
        }
    }
    return part;
}

} // namespace

void InterfaceImage::SetFillAmount(float value) {
    // The finite test comes first because clamp would let a NaN through. It also turns positive
    // infinity into 0, not 1.
    fillAmount = std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

void InterfaceImage::Draw(GraphicDrawContext& context) const {
    const Color tint = DrawColor(context.alpha);
    if (tint.a <= 0.0f) {
        return;
    }
    const DrawPlacement placement = DrawPlacement::From(context.world, context.local, context.canvasHeight);
    // The horizontal scale alone also sizes corner radii and slice borders; a zero width falls
    // back to 1.
    const float scale = context.local.width != 0.0f ? placement.box.width / context.local.width : 1.0f;
    const SpritePtr& active = GetActiveSprite();
    const bool filled = type == ImageType::Filled && fillMethod != FillMethod::None;
    if (!active) {
        // The plain shapes below are given no rotation, so a rotated rectangle is painted as its
        // axis-aligned bounds.
        Rect box = placement.rotation == 0.0f
                       ? placement.box
                       : DrawPlacement::Bounds(context.world, context.local, context.canvasHeight);
        if (filled) {
            if (fillAmount <= 0.0f) {
                return;
            }
            box = FillPart(box, fillMethod, fillAmount, fillFromEnd);
        }
        const float radius = cornerRadius * scale;
        // A circle needs a radius reaching half the shorter side and sides equal to within 0.5. A
        // 40 by 40 box with radius 20 is a circle, while 80 by 40 with radius 30 is a rounded
        // rectangle with the radius capped at 20.
        if (radius <= 0.0f) {
            context.list.FillRect(box, tint);
        } else if (radius * 2.0f >= std::min(box.width, box.height) && std::abs(box.width - box.height) < 0.5f) {
            context.list.FillCircle(box.Center(), box.width * 0.5f, tint);
        } else {
            context.list.FillRoundedRect(box, std::min(radius, std::min(box.width, box.height) * 0.5f), tint);
        }
        return;
    }
    if (filled && fillAmount <= 0.0f) {
        return;
    }
    Rect box = placement.box;
    if (preserveAspect && type != ImageType::Sliced) {
        box = FitAspect(box, active->Aspect());
    }
    // A sliced image whose sprite has no borders is drawn as a simple sprite. Either call returns
    // a reference to the command, through which the placement and fill are set below.
    DrawCommand& command = type == ImageType::Sliced && active->Borders().Any()
                               ? context.list.DrawSliced(active, box, tint, borderScale * scale)
                               : context.list.DrawSprite(active, box, tint);
    command.rotation = placement.rotation;
    command.pivot = placement.pivot;
    command.flipX = placement.flipX;
    command.flipY = placement.flipY;
    if (filled) {
        command.fill = {fillMethod, fillAmount, fillFromEnd, fillClockwise};
    }
}

LayoutProposal InterfaceImage::GetLayoutProposal(LayoutAxis axis) const {
    const SpritePtr& active = GetActiveSprite();
    if (!active) {
        return {0, 0.0f, 0.0f, -1.0f};
    }
    if (type == ImageType::Sliced) {
        const SliceBorders& b = active->Borders();
        // Only the borders are proposed for a sliced sprite, whatever its full size: left 12 and
        // right 12 at borderScale 0.5 ask for 12.
        const float border = axis == LayoutAxis::Horizontal ? static_cast<float>(b.left + b.right) * borderScale
                                                            : static_cast<float>(b.top + b.bottom) * borderScale;
        return {0, 0.0f, border, -1.0f};
    }
    const float size = static_cast<float>(axis == LayoutAxis::Horizontal ? active->Width() : active->Height());
    return {0, 0.0f, size, -1.0f};
}

} // namespace Engine
