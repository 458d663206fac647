#pragma once

namespace Quelt {

// The tick every haptic button and toggle gives.
struct HapticButtonFeedback {
    static void Play();
};

} // namespace Quelt
