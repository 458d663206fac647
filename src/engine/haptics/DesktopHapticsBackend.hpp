#pragma once

#include "engine/haptics/IHapticsBackend.hpp"

struct _SDL_GameController;

namespace Engine {

// Rumbles the first game controller plugged in; with none, playing does nothing. Controllers are
// looked for at each play, so one plugged in while the game runs is picked up.
class DesktopHapticsBackend final : public IHapticsBackend {
public:
    DesktopHapticsBackend() = default;
    ~DesktopHapticsBackend() override;
    DesktopHapticsBackend(const DesktopHapticsBackend&) = delete;
    DesktopHapticsBackend& operator=(const DesktopHapticsBackend&) = delete;

    void PlayPreset(HapticPreset preset) override;
    bool SupportsClips() const override { return false; }
    void PlayClip(const HapticClip&) override {}

    // Whether a controller is open now (after the last play looked for one).
    bool HasController() const { return controller != nullptr; }

private:
    _SDL_GameController* FindController();

    bool subsystemTried = false;
    bool subsystemReady = false;
    _SDL_GameController* controller = nullptr;
};

} // namespace Engine
