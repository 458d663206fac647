/*
 * Measures a clip from time zero to its latest pulse end, whatever the pulse order.
 */
#include "engine/haptics/HapticClip.hpp"

#include <algorithm>

namespace Engine {

float HapticClip::Duration() const {
    float end = 0.0f;
    for (const HapticPulse& pulse : pulses) {
        end = std::max(end, pulse.time + pulse.duration);
    }
    return end;
}

} // namespace Engine
