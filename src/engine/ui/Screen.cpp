/*
 * Keeps the shared output size, and a rejected size leaves the previous one standing.
 */
#include "engine/ui/Screen.hpp"

namespace Engine {

void Screen::SetSize(Vector2 pixels) {
    if (pixels.x > 0.0f && pixels.y > 0.0f) {
        size = pixels;
    }
}

} // namespace Engine
