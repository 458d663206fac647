/*
 * Computes sprites pixel by pixel from shape distances that are negative inside, zero on the edge
 * and positive outside. Each picture is painted by a function that Paint calls per pixel, blending
 * its layers from back to front. Panel makes the nine-sliced shapes; Button, RoundedRect, Bar and
 * CardFace reach it with different styles, while the remaining shapes paint whole pictures of
 * their own.
 */
#include "engine/render/GeneratedArt.hpp"

#include "engine/render/ShapeMask.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace Engine {
namespace {

// Pixel 0 spans 0 to 1, so it is sampled at 0.5; without the half, shapes would sit off centre.
Vector2 PixelCentre(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
}

Color Grey(float shade, float alpha = 1.0f) {
    return {shade, shade, shade, alpha};
}

// Calls paint for every pixel centre of a new image.
Image Paint(int width, int height, const std::function<void(Image&, int, int, Vector2)>& paint) {
    // Sizes below 1 are raised, so there is at least one pixel to paint.
    Image image(std::max(width, 1), std::max(height, 1));
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            paint(image, x, y, PixelCentre(x, y));
        }
    }
    return image;
}

// A rounded rectangle given by its centre, half its size and its corner radius.
struct Box {
    Vector2 centre;
    Vector2 half;
    float radius;
    float Distance(Vector2 p) const { return ShapeMask::RoundedBox(p, centre, half, radius); }
};

} // namespace

// Lays out shadow margin, corner, a 4-pixel middle, corner and margin. Radius 16, softness 6 and
// offset 3 give margins of 6 at the sides, 3 above and 9 below, so the picture is 48 x 48. The
// body is centred at (24, 21) and its shadow at (24, 24), which with its softness just reaches the
// top and bottom edges.
SpritePtr GeneratedArt::Panel(const std::string& name, const PanelStyle& style) {
    const int radius = std::clamp(style.radius, 0, 256);
    const int soft = std::clamp(style.shadowSoftness, 0, 64);
    // An offset above the softness would move the shadow past the margin, which cannot shrink
    // below 0 at the top.
    const int offset = std::clamp(style.shadowOffset, 0, soft);
    const int side = soft;
    const int top = std::max(soft - offset, 0);
    const int bottom = soft + offset;
    const int middle = 4;
    const int width = 2 * side + 2 * radius + middle;
    const int height = top + bottom + 2 * radius + middle;
    const Box body{{width * 0.5f, top + (2 * radius + middle) * 0.5f},
                   {radius + middle * 0.5f, radius + middle * 0.5f},
                   static_cast<float>(radius)};
    const Box shadow{body.centre + Vector2(0.0f, static_cast<float>(offset)), body.half, body.radius};
    const float bodyBottom = body.centre.y + body.half.y;
    // At most the corner radius, so the lip stays in the bottom border and keeps its height when
    // the middle is stretched.
    const int lip = std::clamp(style.lipHeight, 0, radius);

    Image image = Paint(width, height, [&](Image& target, int x, int y, Vector2 p) {
        if (style.shadowAlpha > 0.0f) {
            // Faded out a pixel before the image's edge, so the stretched edges show no seam.
            target.BlendPixel(x, y, Color::Black(),
                              style.shadowAlpha * ShapeMask::Soft(shadow.Distance(p), std::max(soft - 1.0f, 0.0f)));
        }
        const float d = body.Distance(p);
        const float coverage = ShapeMask::Coverage(d);
        if (coverage <= 0.0f) {
            return;
        }
        float shade = 1.0f;
        if (lip > 0) {
            // Turns from face to lip within a pixel: with the body ending at 39 and a lip of 5,
            // the row at 33.5 gets 0 and the one at 34.5 gets 1.
            shade = std::lerp(1.0f, style.lipShade, std::clamp(p.y - (bodyBottom - lip) + 0.5f, 0.0f, 1.0f));
        }
        if (style.outline > 0) {
            // d is negative inside, so an outline of 2 is full at d = -1.5 and gone at -2.5.
            // Multiplying lets it darken the lip as well.
            shade *= std::lerp(1.0f, style.outlineShade, std::clamp(d + style.outline + 0.5f, 0.0f, 1.0f));
        }
        target.BlendPixel(x, y, Grey(shade), coverage);
    });
    // Borders are left, top, right, bottom. Each covers margin plus corner, leaving only the
    // 4-pixel middle to stretch.
    return Sprite::Make(name, std::move(image), {side + radius, top + radius, side + radius, bottom + radius});
}

SpritePtr GeneratedArt::Button(const std::string& name, int radius) {
    PanelStyle style;
    style.radius = radius;
    style.shadowSoftness = 6;
    style.shadowOffset = 3;
    style.shadowAlpha = 0.3f;
    // Radius 16 gives a lip of 5. Below radius 3, Panel cuts the minimum of 3 down to the radius.
    style.lipHeight = std::max(radius / 3, 3);
    return Panel(name, style);
}

SpritePtr GeneratedArt::RoundedRect(const std::string& name, int radius) {
    PanelStyle style;
    style.radius = radius;
    // No softness means no margin, so the body fills the picture: radius 8 gives 20 x 20.
    style.shadowSoftness = 0;
    style.shadowOffset = 0;
    style.shadowAlpha = 0.0f;
    return Panel(name, style);
}

SpritePtr GeneratedArt::Bar(const std::string& name, int height) {
    // Half the height as radius makes round ends: a height of 20 gives 10, and the top and bottom
    // borders together are 20 again.
    return RoundedRect(name, std::max(height, 2) / 2);
}

SpritePtr GeneratedArt::Circle(const std::string& name, int diameter) {
    const int size = std::clamp(diameter, 1, 2048);
    const float r = size * 0.5f;
    Image image = Paint(size, size, [&](Image& target, int x, int y, Vector2 p) {
        target.BlendPixel(x, y, Color::White(), ShapeMask::Coverage(ShapeMask::Circle(p, {r, r}, r)));
    });
    return Sprite::Make(name, std::move(image));
}

SpritePtr GeneratedArt::Ring(const std::string& name, int diameter, int stroke) {
    const int size = std::clamp(diameter, 1, 2048);
    const float r = size * 0.5f;
    const float half = std::clamp(static_cast<float>(stroke), 1.0f, r) * 0.5f;
    Image image = Paint(size, size, [&](Image& target, int x, int y, Vector2 p) {
        // Distance to the stroke's centre line, less half the stroke. Diameter 64 and stroke 8 put
        // that line at 28, so the ring runs from 24 to 32 and touches the picture's edge.
        const float d = std::abs(ShapeMask::Circle(p, {r, r}, r - half)) - half;
        target.BlendPixel(x, y, Color::White(), ShapeMask::Coverage(d));
    });
    return Sprite::Make(name, std::move(image));
}

SpritePtr GeneratedArt::Badge(const std::string& name, int diameter) {
    const int size = std::clamp(diameter, 8, 1024);
    // The disc shrinks by the shadow's softness and sits slightly high to leave room below: size
    // 100 gives softness 8, radius 42 and a centre at (50, 47.6).
    const float soft = size * 0.08f;
    const float r = size * 0.5f - soft;
    const Vector2 centre{size * 0.5f, size * 0.5f - soft * 0.3f};
    Image image = Paint(size, size, [&](Image& target, int x, int y, Vector2 p) {
        target.BlendPixel(x, y, Color::Black(),
                          0.3f * ShapeMask::Soft(ShapeMask::Circle(p, centre + Vector2(0.0f, soft * 0.5f), r), soft));
        const float d = ShapeMask::Circle(p, centre, r);
        // Rises to 1 in the outer 7% of the size, where the white face darkens to 0.8.
        const float rim = std::clamp(d + size * 0.07f + 0.5f, 0.0f, 1.0f);
        target.BlendPixel(x, y, Grey(std::lerp(1.0f, 0.8f, rim)), ShapeMask::Coverage(d));
    });
    return Sprite::Make(name, std::move(image));
}

SpritePtr GeneratedArt::PointingHand(const std::string& name, int height) {
    const int h = std::clamp(height, 16, 1024);
    // The hand is laid out on a grid 110 wide and 128 high, and at scales it: height 256 doubles
    // each measure and gives a width of 220.
    const float unit = h / 128.0f;
    const int w = static_cast<int>(std::lround(110.0f * unit));
    auto at = [unit](float x, float y) { return Vector2(x * unit, y * unit); };
    struct Part {
        Vector2 from;
        Vector2 to;
        float radius;
        bool innerEdge;
    };
    // Each finger is a capsule between two points. innerEdge marks those whose outline is also
    // drawn where they overlap the palm; the index finger runs into it without a line.
    const Part fingers[] = {
        {at(48, 14), at(48, 72), 11.0f * unit, false}, // index, pointing up
        {at(66, 66), at(66, 73), 11.0f * unit, true},  // folded middle: a knuckle
        {at(82, 70), at(82, 77), 10.0f * unit, true},  // folded ring
        {at(95, 76), at(95, 83), 8.5f * unit, true},   // folded little
        {at(32, 96), at(20, 74), 9.0f * unit, true},   // thumb
    };
    const Box palm{at(62, 96), at(32, 22), 16.0f * unit};
    const Box cuff{at(64, 120), at(27, 7), 3.0f * unit};
    const float outline = 3.2f * unit;
    const Color skin = Color::FromBytes(255, 214, 170);
    // The blend towards this colour starts where (x + y) / (w + h) passes 0.375 and is complete at
    // 1.
    const Color skinShade = Color::FromBytes(240, 180, 135);
    const Color ink = Color::FromBytes(92, 58, 42);
    const Color cuffColour = Color::FromBytes(88, 150, 235);

    Image image = Paint(w, h, [&](Image& target, int x, int y, Vector2 p) {
        // The smallest distance joins palm and fingers into one shape, so no seams show between
        // them. The cuff is measured apart because it has its own colour.
        float hand = palm.Distance(p);
        for (const Part& part : fingers) {
            hand = std::min(hand, ShapeMask::Capsule(p, part.from, part.to, part.radius));
        }
        const float cuffDistance = cuff.Distance(p);
        const float shape = std::min(hand, cuffDistance);
        const float coverage = ShapeMask::Coverage(shape);
        if (coverage <= 0.0f) {
            return;
        }
        // Ink covers the whole silhouette first; the fill then goes over a smaller one and leaves
        // an ink border.
        target.BlendPixel(x, y, ink, coverage);
        // Inside the outline: skin shaded towards the lower right, with the folded fingers' edges drawn in.
        const Color fill =
            cuffDistance < hand
                ? cuffColour
                : Color::Lerp(skin, skinShade, std::clamp((p.x + p.y) / (w + h) * 1.6f - 0.6f, 0.0f, 1.0f));
        // Adding the outline shrinks the shape: at height 128, a point 2 pixels inside gets -2 +
        // 3.2 = 1.2, counts as outside and stays ink.
        float inner = ShapeMask::Coverage(shape + outline);
        if (cuffDistance >= hand) {
            for (const Part& part : fingers) {
                if (part.innerEdge) {
                    const float edge = std::abs(ShapeMask::Capsule(p, part.from, part.to, part.radius));
                    // Near a folded finger's edge the fill drops to 0, so the ink beneath shows as
                    // a line.
                    inner = std::min(inner, std::clamp(edge - outline * 0.35f, 0.0f, 1.0f));
                }
            }
        }
        target.BlendPixel(x, y, fill, inner);
        // A soft highlight along the index finger.
        const float highlight = ShapeMask::Capsule(p, at(44, 18), at(44, 60), 3.0f * unit);
        // Scaled by inner, so the highlight does not lighten the ink.
        target.BlendPixel(x, y, Color::White(), 0.35f * ShapeMask::Soft(highlight, 3.0f * unit) * inner);
    });
    return Sprite::Make(name, std::move(image));
}

SpritePtr GeneratedArt::CardFace(const std::string& name, int width) {
    PanelStyle style;
    // The width sets proportions, not the picture's size: 300 gives radius 25, softness 12, offset
    // 6 and outline 5, in a picture only 78 wide that is stretched when drawn.
    style.radius = std::max(width / 12, 2);
    style.shadowSoftness = std::max(width / 25, 2);
    style.shadowOffset = std::max(width / 50, 1);
    style.shadowAlpha = 0.3f;
    style.outline = std::max(width / 60, 1);
    style.outlineShade = 0.82f;
    return Panel(name, style);
}

SpritePtr GeneratedArt::CardBack(const std::string& name, int width) {
    const int w = std::clamp(width, 16, 1024);
    // Painted whole with no slice borders, since stretching would distort the lattice. Width 200
    // gives a height of 280.
    const int h = static_cast<int>(std::lround(w * 1.4f));
    const float soft = std::max(w / 25.0f, 2.0f);
    const float radius = std::max(w / 12.0f, 2.0f);
    const Box body{{w * 0.5f, h * 0.5f - soft * 0.5f}, {w * 0.5f - soft, h * 0.5f - soft}, radius};
    // Inset by 7% of the width on each side; the gap to the body stays white as the frame.
    const Box inner{body.centre, body.half - Vector2(w * 0.07f, w * 0.07f), radius * 0.6f};
    const Color red = Color::FromBytes(200, 44, 58);
    const Color darkRed = Color::FromBytes(160, 28, 44);
    const float cell = w * 0.12f;
    Image image = Paint(w, h, [&](Image& target, int x, int y, Vector2 p) {
        target.BlendPixel(
            x, y, Color::Black(),
            0.3f * ShapeMask::Soft(ShapeMask::RoundedBox(p, body.centre + Vector2(0, soft * 0.6f), body.half, radius),
                                   soft));
        const float d = body.Distance(p);
        target.BlendPixel(x, y, Color::White(), ShapeMask::Coverage(d));
        const float di = inner.Distance(p);
        // A lattice of diamonds inside a white frame.
        const float u = std::fmod(std::abs(p.x - p.y + h), cell) / cell;
        const float v = std::fmod(std::abs(p.x + p.y), cell) / cell;
        // Distance to the nearer diagonal line, which runs where u or v is 0.5. Up to 0.8 the
        // pixel is dark red, from 1.8 on it is plain red.
        const float lattice = std::min(std::abs(u - 0.5f), std::abs(v - 0.5f)) * cell;
        const Color pattern = Color::Lerp(darkRed, red, std::clamp(lattice - 0.8f, 0.0f, 1.0f));
        target.BlendPixel(x, y, pattern, ShapeMask::Coverage(di));
    });
    return Sprite::Make(name, std::move(image));
}

SpritePtr GeneratedArt::Gradient(const std::string& name, int width, int height, Color top, Color bottom) {
    // Clamped here as well as in Paint, because it is also the divisor below.
    const int h = std::max(height, 1);
    Image image = Paint(width, h, [&](Image& target, int x, int y, Vector2) {
        // Rows are sampled at their centres: with height 4 the blend takes 0.125, 0.375, 0.625 and
        // 0.875, so neither end colour appears unmixed.
        target.BlendPixel(x, y, Color::Lerp(top, bottom, (static_cast<float>(y) + 0.5f) / static_cast<float>(h)));
    });
    return Sprite::Make(name, std::move(image));
}

} // namespace Engine
