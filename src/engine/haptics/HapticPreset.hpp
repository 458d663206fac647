#pragma once

namespace Engine {

// The named feedback patterns the game asks for. Each back-end maps them to what its device can do.
enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

const char* ToString(HapticPreset preset);

} // namespace Engine
