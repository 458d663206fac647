/*
 * Saves the haptics settings, installs a recorder and restores everything on destruction. Nested
 * recordings must end in reverse order.
 */
#include "engine/haptics/ScopedHapticsRecording.hpp"

#include "engine/haptics/Haptics.hpp"

namespace Engine {

ScopedHapticsRecording::ScopedHapticsRecording(bool supportsClips)
    : previousEnabled(Haptics::Enabled()), previousFallback(Haptics::FallbackPreset()) {
    auto owned = std::make_unique<RecordingHapticsBackend>(supportsClips);
    // Haptics takes ownership below, so recorder is only a borrowed pointer, valid while that
    // back-end stays installed.
    recorder = owned.get();
    previous = Haptics::SetBackend(std::move(owned));
}

ScopedHapticsRecording::~ScopedHapticsRecording() {
    Haptics::SetBackend(std::move(previous));
    Haptics::SetEnabled(previousEnabled);
    Haptics::SetFallbackPreset(previousFallback);
}

} // namespace Engine
