#pragma once

#include "engine/math/Color.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

// A stretch of text with one style, as the rich-text parser gives it. A span is either text, an inline
// sprite (spriteName set, text empty) or a line break.
struct TextSpan {
    std::string text;
    std::string spriteName;
    bool lineBreak = false;
    // Unset: the label's colour.
    std::optional<Color> color;
    bool bold = false;
    bool noBreak = false;
    // Empty outside links.
    std::string linkId;

    bool IsSprite() const { return !spriteName.empty(); }
    bool operator==(const TextSpan&) const = default;
};

using TextSpans = std::vector<TextSpan>;

} // namespace Engine
