/*
 * Turns the engine's smoothed frame time into a frame rate label, refreshed on each frame the
 * component runs.
 */
#include "game/ui/FPSCounter.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/time/Time.hpp"
#include "game/gameplay/SafeArithmetic.hpp"

#include <cmath>

namespace Quelt::Debugging {

std::string FPSCounter::FpsText(float smoothedFrameSeconds) {
    int framesPerSecond = 0;
    // Keeps zero, negative, infinite and NaN times away from the division. A time of 0.02 seconds
    // gives 50, and 0.03 gives 33.
    if (std::isfinite(smoothedFrameSeconds) && smoothedFrameSeconds > 0.0f) {
        framesPerSecond = SafeArithmetic::RoundHalfToEvenToInt(1.0f / smoothedFrameSeconds);
    }
    return "FPS: " + std::to_string(framesPerSecond);
}

void FPSCounter::OnBeforeFirstFrame() {
    GetSceneObject().SetActive(false);
}

void FPSCounter::OnFrame() {
    if (textField) {
        textField->SetText(FpsText(Engine::Time::SmoothDeltaTime()));
    }
}

} // namespace Quelt::Debugging
