#pragma once

#include "engine/text/Utf8.hpp"

#include <functional>
#include <vector>

namespace Engine {

// Finds the emoji in a text: which code points start one and how far the sequence joined to it runs
// (variation selector, skin tones, zero-width joiners, keycaps, flag pairs, tag sequences).
class EmojiSequence {
public:
    // hasTextGlyph tells whether the text font draws the code point: symbols it has (a star, a check mark)
    // stay text unless an emoji presentation selector follows.
    using GlyphQuery = std::function<bool(char32_t)>;

    // The number of code points from index that form one emoji; 0 when none starts there.
    static std::size_t LengthAt(const std::vector<CodePoint>& text, std::size_t index, const GlyphQuery& hasTextGlyph);

    static bool IsPictographic(char32_t value);
};

} // namespace Engine
