#pragma once

#include "engine/render/Sprite.hpp"

#include <string>

namespace Engine {

// The interface's pictures, drawn at start-up from shapes (no image files). Panels, buttons and bars are white
// so a draw's tint gives them their colour; shadows and lips are grey or black and darken with the tint.
// Everything nine-sliceable comes with its borders set.
class GeneratedArt {
public:
    struct PanelStyle {
        int radius = 24;
        int shadowSoftness = 10;
        int shadowOffset = 4;
        float shadowAlpha = 0.28f;
        // A darker band along the bottom edge that makes a button look pressable (0 for none).
        int lipHeight = 0;
        float lipShade = 0.78f;
        // An outline just inside the edge (0 for none).
        int outline = 0;
        float outlineShade = 0.85f;
    };

    // A rounded panel with a soft drop shadow.
    static SpritePtr Panel(const std::string& name, const PanelStyle& style);
    static SpritePtr Panel(const std::string& name) { return Panel(name, PanelStyle{}); }
    // A rounded button: a panel with a lip and a tighter shadow.
    static SpritePtr Button(const std::string& name, int radius = 20);
    // A plain rounded rectangle without shadow (fills, backgrounds, the rounded fills of the draw list).
    static SpritePtr RoundedRect(const std::string& name, int radius);
    // A fully rounded bar (capsule) of the given height, nine-sliced along its length.
    static SpritePtr Bar(const std::string& name, int height);
    static SpritePtr Circle(const std::string& name, int diameter);
    // A circle with a soft shadow and a white ring, for counters and notification dots.
    static SpritePtr Badge(const std::string& name, int diameter);
    // A ring of the given stroke (radial timers' track).
    static SpritePtr Ring(const std::string& name, int diameter, int stroke);
    // The tutorial's pointing hand, index finger up, skin tone with a dark outline (not for tinting).
    static SpritePtr PointingHand(const std::string& name, int height = 128);
    // A playing card's face (white, thin grey edge, shadow) and back (red with a pattern), 5:7.
    static SpritePtr CardFace(const std::string& name, int width = 100);
    static SpritePtr CardBack(const std::string& name, int width = 100);
    // A soft vertical gradient for backgrounds, from top colour to bottom colour.
    static SpritePtr Gradient(const std::string& name, int width, int height, Color top, Color bottom);
};

} // namespace Engine
