/*
 * Compares the request with the source and settings stored inside the layout itself, so the engine
 * passed in plays no part in the match.
 */
#include "engine/text/CachedTextLayout.hpp"

#include "engine/text/TextLayoutEngine.hpp"

namespace Engine {

std::shared_ptr<const TextLayout> CachedTextLayout::Get(TextLayoutEngine& engine, std::string_view text,
                                                        const TextSettings& settings) {
    if (layout == nullptr || layout->Source() != text || !(layout->Settings() == settings)) {
        layout = engine.Layout(text, settings);
    }
    return layout;
}

} // namespace Engine
