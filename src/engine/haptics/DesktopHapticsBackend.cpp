/*
 * Rumbles one game controller through SDL. A play gets its controller from FindController, which
 * starts the subsystem on first use and keeps the handle between plays, then sends it the preset's
 * motor strengths. The destructor releases both.
 */
#include "engine/haptics/DesktopHapticsBackend.hpp"

#include "engine/haptics/RumblePattern.hpp"
#include "engine/log/Log.hpp"

#include <SDL.h>
#include <string>

namespace Engine {

DesktopHapticsBackend::~DesktopHapticsBackend() {
    // The controller is closed before its subsystem quits, and the quit runs only after a
    // successful start.
    if (controller != nullptr) {
        SDL_GameControllerClose(controller);
    }
    if (subsystemReady) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

void DesktopHapticsBackend::PlayPreset(HapticPreset preset) {
    SDL_GameController* target = FindController();
    if (target == nullptr) {
        return;
    }
    const RumblePattern pattern = RumblePattern::ForPreset(preset);
    // A controller without motors refuses; that is no error worth reporting on every tap.
    SDL_GameControllerRumble(target, pattern.lowFrequency, pattern.highFrequency, pattern.milliseconds);
}

SDL_GameController* DesktopHapticsBackend::FindController() {
    // Startup is tried once, so a failure is logged once and later plays stay silent.
    if (!subsystemTried) {
        subsystemTried = true;
        subsystemReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!subsystemReady) {
            Log::Warning(std::string("Game controllers unavailable, haptics are silent: ") + SDL_GetError());
        }
    }
    if (!subsystemReady) {
        return nullptr;
    }
    // An unplugged controller's handle is dropped so the search below can open another.
    if (controller != nullptr && SDL_GameControllerGetAttached(controller) == SDL_FALSE) {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    if (controller == nullptr) {
        SDL_GameControllerUpdate();
        const int count = SDL_NumJoysticks();
        // A device that fails to open leaves controller null, and the search moves on.
        for (int index = 0; index < count && controller == nullptr; ++index) {
            if (SDL_IsGameController(index) == SDL_TRUE) {
                controller = SDL_GameControllerOpen(index);
            }
        }
    }
    return controller;
}

} // namespace Engine
