#pragma once

#include "engine/time/FrameTime.hpp"

#include <cstdint>

namespace Engine {

// The clocks of the current runtime, for code that has no runtime at hand. Without a runtime
// every clock reads 0.
class Time {
public:
    static float GameTime();
    static double GameTimeAsDouble();
    static float DeltaTime();
    static double UnscaledTime();
    static float UnscaledDeltaTime();
    static double RealTime();
    static float SmoothDeltaTime();
    static double AudioTime();
    static std::int64_t FrameCount();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The current runtime's frame clocks (a shared empty set without a runtime).
    static FrameTime& Frame();
};

} // namespace Engine
