#pragma once

#include "engine/render/SpriteRegistry.hpp"
#include "engine/text/CachedTextLayout.hpp"
#include "engine/text/FontLibrary.hpp"
#include "engine/text/TextLayout.hpp"
#include "engine/text/TextSettings.hpp"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Engine {

// Breaks rich text into lines on the fonts' measures and places runs, inline sprites and link areas. Emoji
// (and the sequences joined to them) go to the colour-emoji font, everything else to DejaVu Sans. Needs no
// window: tests measure and break lines headlessly.
class TextLayoutEngine {
public:
    TextLayoutEngine(FontLibrary& fonts, const SpriteRegistry& sprites);

    std::shared_ptr<const TextLayout> Layout(std::string_view text, const TextSettings& settings);

    // The height of one line at a font size (before lineSpacing).
    float LineHeight(float fontSize);
    // The edge length inline sprites and emoji are drawn at for a font size.
    static float InlineSize(float fontSize) { return fontSize * 1.15f; }

    // The engine over the shared fonts and sprites.
    static TextLayoutEngine& Shared();

private:
    float Measure(FontFace face, int pixelSize, const std::string& text);

    FontLibrary& fonts;
    const SpriteRegistry& sprites;
    std::map<std::pair<int, std::string>, float, std::less<>> widthCache;
    std::set<std::string, std::less<>> warnedSprites;
};

} // namespace Engine
