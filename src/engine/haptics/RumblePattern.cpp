/*
 * Maps each haptic preset to fixed strengths for two motors and a run time.
 */
#include "engine/haptics/RumblePattern.hpp"

namespace Engine {

// Strengths span the 16-bit range: Selection runs only the light motor for 20 ms, while Failure
// drives the heavy one at its maximum, 0xFFFF, for 250 ms.
RumblePattern RumblePattern::ForPreset(HapticPreset preset) {
    // Short, light ticks for interface feedback; longer and heavier ones for outcomes.
    switch (preset) {
    case HapticPreset::Selection:
        return {0, 0x3000, 20};
    case HapticPreset::LightImpact:
        return {0x2000, 0x4000, 30};
    case HapticPreset::SoftImpact:
        return {0x3000, 0x2000, 40};
    case HapticPreset::MediumImpact:
        return {0x6000, 0x6000, 40};
    case HapticPreset::RigidImpact:
        return {0x4000, 0xA000, 35};
    case HapticPreset::HeavyImpact:
        return {0xC000, 0x8000, 60};
    case HapticPreset::Success:
        return {0x5000, 0x9000, 120};
    case HapticPreset::Warning:
        return {0x9000, 0x5000, 150};
    case HapticPreset::Failure:
        return {0xFFFF, 0x6000, 250};
    }
    // Reached only by a value outside the enumerators; all zeros means no rumble.
    return {};
}

} // namespace Engine
