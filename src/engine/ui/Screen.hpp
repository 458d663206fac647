#pragma once

#include "engine/math/Vector2.hpp"

namespace Engine {

// The output the interface is shown on, in pixels: the window, or the headless surface. The window code sets
// it on start and on every resize; canvases scale their 540 x 960 reference size to it.
class Screen {
public:
    static float Width() { return size.x; }
    static float Height() { return size.y; }
    static Vector2 Size() { return size; }
    // Sizes of 0 or less are ignored.
    static void SetSize(Vector2 pixels);

private:
    static inline Vector2 size{540.0f, 960.0f};
};

} // namespace Engine
