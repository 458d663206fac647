#pragma once

#include <string>

namespace Engine {

// SDL settings the game needs before SDL starts: which video driver to use when there is no display (unset,
// SDL tries Wayland first and prints an error), touches as the mouse pointer, no minimising on focus loss.
class SdlHints {
public:
    // The video driver for this environment: the variable SDL_VIDEODRIVER when set, else "wayland" or "x11"
    // by the display variables, else "offscreen". Reads the environment given (for tests) or the process's.
    static std::string ChooseVideoDriver(const char* videoDriver, const char* waylandDisplay, const char* x11Display);
    // Sets every hint (video driver included) before SDL_Init.
    static void Apply();
};

} // namespace Engine
