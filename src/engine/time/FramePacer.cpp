#include "engine/time/FramePacer.hpp"

#include <cmath>

namespace Engine {

void FramePacer::FrameStarted(double now, double interval) {
    if (!std::isfinite(interval) || interval <= 0.0) {
        nextFrame = now;
        return;
    }
    nextFrame += interval;
    // Behind by more than a frame: start counting again from now.
    if (nextFrame < now) {
        nextFrame = now + interval;
    }
    if (nextFrame > now + interval) {
        nextFrame = now + interval;
    }
}

double FramePacer::SecondsToWait(double now) const {
    return nextFrame > now ? nextFrame - now : 0.0;
}

} // namespace Engine
