/*
 * Gives each layout an id of its own and answers link and line queries by scanning the stored
 * areas and runs.
 */
#include "engine/text/TextLayout.hpp"

#include <atomic>

namespace Engine {
namespace {
// Incremented before use, so the first layout gets id 1.
std::atomic<std::uint64_t> lastLayoutId{0};
}

TextLayout::TextLayout() : id(++lastLayoutId) {}

std::optional<std::string> TextLayout::LinkAt(Vector2 boxPoint) const {
    for (const TextLinkArea& area : links) {
        if (area.rect.Contains(boxPoint)) {
            return area.id;
        }
    }
    return std::nullopt;
}

std::string TextLayout::LineText(int line) const {
    std::string result;
    for (const TextRun& run : runs) {
        if (run.line == line) {
            result += run.text;
        }
    }
    return result;
}

} // namespace Engine
