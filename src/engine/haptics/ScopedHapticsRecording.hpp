#pragma once

#include "engine/haptics/HapticPreset.hpp"
#include "engine/haptics/IHapticsBackend.hpp"
#include "engine/haptics/RecordingHapticsBackend.hpp"

#include <memory>

namespace Engine {

// Routes haptics to a recording back-end while it lives, then puts back the previous back-end,
// switch and fallback preset, so one test's settings never leak into the next.
class ScopedHapticsRecording {
public:
    explicit ScopedHapticsRecording(bool supportsClips = true);
    ~ScopedHapticsRecording();
    ScopedHapticsRecording(const ScopedHapticsRecording&) = delete;
    ScopedHapticsRecording& operator=(const ScopedHapticsRecording&) = delete;

    RecordingHapticsBackend& Recorder() { return *recorder; }

private:
    RecordingHapticsBackend* recorder;
    std::unique_ptr<IHapticsBackend> previous;
    bool previousEnabled;
    HapticPreset previousFallback;
};

} // namespace Engine
