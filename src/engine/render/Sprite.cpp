/*
 * Gives each constructed sprite the next number from one process-wide counter and works out its
 * aspect ratio.
 */
#include "engine/render/Sprite.hpp"

#include <atomic>

namespace Engine {
namespace {
// Incremented before use, so ids start at 1; being atomic, it hands out distinct ids even across
// threads.
std::atomic<std::uint64_t> lastSpriteId{0};
}

Sprite::Sprite(std::string spriteName, Image pixels, SliceBorders sliceBorders)
    : name(std::move(spriteName)), image(std::move(pixels)), borders(sliceBorders), id(++lastSpriteId) {}

float Sprite::Aspect() const {
    // Guards the division below; a 200x100 picture gives 2.
    if (image.Empty()) {
        return 1.0f;
    }
    return static_cast<float>(image.Width()) / static_cast<float>(image.Height());
}

SpritePtr Sprite::Make(std::string spriteName, Image pixels, SliceBorders sliceBorders) {
    return std::make_shared<const Sprite>(std::move(spriteName), std::move(pixels), sliceBorders);
}

} // namespace Engine
