/*
 * Builds the canvas before the renderer, which draws through the canvas's handle.
 */
#include "engine/platform/HeadlessDisplay.hpp"

#include "engine/text/FontLibrary.hpp"

namespace Engine {

HeadlessDisplay::HeadlessDisplay(int width, int height)
    : canvas(width, height), renderer(canvas.Handle(), FontLibrary::Shared()) {}

} // namespace Engine
