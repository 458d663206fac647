/*
 * Empties both records, so one recorder can serve several checks.
 */
#include "engine/haptics/RecordingHapticsBackend.hpp"

namespace Engine {

void RecordingHapticsBackend::Clear() {
    presets.clear();
    clips.clear();
}

} // namespace Engine
