#pragma once

#include "engine/text/TextLayout.hpp"
#include "engine/text/TextSettings.hpp"

#include <memory>
#include <string_view>

namespace Engine {

class TextLayoutEngine;

// Keeps one label's last layout and makes a new one only when the text or the settings change, so the
// renderer's cached picture of it stays valid.
class CachedTextLayout {
public:
    std::shared_ptr<const TextLayout> Get(TextLayoutEngine& engine, std::string_view text,
                                          const TextSettings& settings);
    void Invalidate() { layout.reset(); }
    const std::shared_ptr<const TextLayout>& Current() const { return layout; }

private:
    std::shared_ptr<const TextLayout> layout;
};

} // namespace Engine
