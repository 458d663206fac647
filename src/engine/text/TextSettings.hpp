#pragma once

#include "engine/math/Color.hpp"

#include <cstdint>

namespace Engine {

enum class HorizontalAlignment : std::uint8_t { Left, Center, Right };
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

// Everything besides the text itself that decides a text's layout.
struct TextSettings {
    float fontSize = 24.0f; // pixels of the em square, in canvas units
    Color color = Color::White();
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    // The box the text is placed in; wrapping (when on) keeps lines within boxWidth. A size of 0 means "as
    // wide / as tall as the text".
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    bool wrap = true;
    bool bold = false;
    // Parse the tags; when off, the text shows as written.
    bool richText = true;
    // Multiplies the font's line height.
    float lineSpacing = 1.0f;

    bool operator==(const TextSettings&) const = default;
};

} // namespace Engine
