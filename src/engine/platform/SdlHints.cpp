#include "engine/platform/SdlHints.hpp"

#include <SDL2/SDL.h>
#include <cstdlib>

namespace Engine {
namespace {
bool Set(const char* value) {
    return value != nullptr && value[0] != '\0';
}
} // namespace

std::string SdlHints::ChooseVideoDriver(const char* videoDriver, const char* waylandDisplay, const char* x11Display) {
    if (Set(videoDriver)) {
        return videoDriver;
    }
    if (Set(waylandDisplay)) {
        return "wayland";
    }
    if (Set(x11Display)) {
        return "x11";
    }
    return "offscreen";
}

void SdlHints::Apply() {
    const std::string driver =
        ChooseVideoDriver(std::getenv("SDL_VIDEODRIVER"), std::getenv("WAYLAND_DISPLAY"), std::getenv("DISPLAY"));
    // Overrides the variable itself: set but empty, SDL would read it and try every driver.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_APP_NAME, "Brindlewood");
    // One pointer: touches arrive as the mouse, the mouse never as touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A click that focuses the window is also a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
}

} // namespace Engine
