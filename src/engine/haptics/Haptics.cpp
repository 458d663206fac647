/*
 * Sends haptic requests to one back-end held in process-wide state. Both play calls check the
 * switch first, and a clip becomes the fallback preset when the back-end cannot play clips.
 */
#include "engine/haptics/Haptics.hpp"

#include "engine/haptics/DesktopHapticsBackend.hpp"

#include <utility>

namespace Engine {
namespace {

struct HapticsState {
    bool enabled = true;
    HapticPreset fallback = HapticPreset::Selection;
    std::unique_ptr<IHapticsBackend> backend;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

} // namespace

void Haptics::PlayPreset(HapticPreset preset) {
    if (State().enabled) {
        Backend().PlayPreset(preset);
    }
}

void Haptics::PlayClip(const HapticClip& clip) {
    // Returning before Backend() means that a switched-off request never creates the default
    // device.
    if (!State().enabled) {
        return;
    }
    IHapticsBackend& backend = Backend();
    if (backend.SupportsClips()) {
        backend.PlayClip(clip);
    } else {
        backend.PlayPreset(State().fallback);
    }
}

HapticPreset Haptics::FallbackPreset() {
    return State().fallback;
}

void Haptics::SetFallbackPreset(HapticPreset preset) {
    State().fallback = preset;
}

bool Haptics::Enabled() {
    return State().enabled;
}

void Haptics::SetEnabled(bool enabled) {
    State().enabled = enabled;
}

// Ownership passes both ways: the caller gets the old back-end, or null if none was set or created
// yet. Passing null makes the next Backend() call create the desktop one.
std::unique_ptr<IHapticsBackend> Haptics::SetBackend(std::unique_ptr<IHapticsBackend> backend) {
    return std::exchange(State().backend, std::move(backend));
}

IHapticsBackend& Haptics::Backend() {
    HapticsState& state = State();
    if (!state.backend) {
        state.backend = std::make_unique<DesktopHapticsBackend>();
    }
    return *state.backend;
}

} // namespace Engine
