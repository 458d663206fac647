/*
 * Measures how many code points from a given index belong to one emoji, reading ahead in the
 * decoded text without changing it. LengthAt settles keycaps and flags first, as their lengths
 * follow from the next one or two code points, and passes other accepted pictographs to Extend,
 * which walks over what is attached.
 */
#include "engine/text/EmojiSequence.hpp"

namespace Engine {
namespace {

constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t EmojiPresentation = 0xFE0F;
constexpr char32_t TextPresentation = 0xFE0E;
constexpr char32_t Keycap = 0x20E3;

bool IsSkinTone(char32_t v) {
    return v >= 0x1F3FB && v <= 0x1F3FF;
}
bool IsRegionalIndicator(char32_t v) {
    return v >= 0x1F1E6 && v <= 0x1F1FF;
}
bool IsTag(char32_t v) {
    return v >= 0xE0020 && v <= 0xE007F;
}
bool IsKeycapBase(char32_t v) {
    return (v >= U'0' && v <= U'9') || v == U'#' || v == U'*';
}

// Gives 0 past the end, a value no test here accepts, so callers can look ahead without checking
// the size.
char32_t At(const std::vector<CodePoint>& text, std::size_t index) {
    return index < text.size() ? text[index].value : 0;
}

// Extends a started emoji over the code points that attach to it.
std::size_t Extend(const std::vector<CodePoint>& text, std::size_t index) {
    std::size_t end = index + 1;
    while (end < text.size()) {
        const char32_t v = text[end].value;
        if (v == EmojiPresentation || IsSkinTone(v) || IsTag(v) || v == Keycap) {
            ++end;
        } else if (v == ZeroWidthJoiner && end + 1 < text.size() && EmojiSequence::IsPictographic(At(text, end + 1))) {
            // A joiner counts only with a pictograph after it: person, joiner, laptop is 3 long,
            // while a joiner at the end is left out.
            end += 2;
        } else {
            break;
        }
    }
    return end - index;
}

} // namespace

bool EmojiSequence::IsPictographic(char32_t v) {
    return (v >= 0x1F000 && v <= 0x1FAFF) || (v >= 0x2600 && v <= 0x27BF) || (v >= 0x2B00 && v <= 0x2BFF) ||
           (v >= 0x2190 && v <= 0x21FF) || (v >= 0x2300 && v <= 0x23FF) || v == 0x00A9 || v == 0x00AE || v == 0x203C ||
           v == 0x2049 || v == 0x2122 || v == 0x2139 || v == 0x3030 || v == 0x303D || v == 0x3297 || v == 0x3299 ||
           v == 0x24C2 || (v >= 0x25AA && v <= 0x25FE) || v == 0x2934 || v == 0x2935;
}

std::size_t EmojiSequence::LengthAt(const std::vector<CodePoint>& text, std::size_t index,
                                    const GlyphQuery& hasTextGlyph) {
    if (index >= text.size()) {
        return 0;
    }
    const char32_t v = text[index].value;
    const char32_t next = At(text, index + 1);
    if (IsKeycapBase(v)) {
        // Digit, selector, keycap gives 3 and digit, keycap gives 2; a bare digit gives 0 and
        // stays text.
        if (next == Keycap || (next == EmojiPresentation && At(text, index + 2) == Keycap)) {
            return next == Keycap ? 2 : 3;
        }
        return 0;
    }
    // Must come before the pictograph test, whose first range also covers these values and would
    // measure each half of a flag alone.
    if (IsRegionalIndicator(v)) {
        return IsRegionalIndicator(next) ? 2 : 1;
    }
    if (!IsPictographic(v) || next == TextPresentation) {
        return 0;
    }
    const bool wanted = next == EmojiPresentation || v >= 0x1F000 || !hasTextGlyph || !hasTextGlyph(v);
    return wanted ? Extend(text, index) : 0;
}

} // namespace Engine
