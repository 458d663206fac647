#pragma once

namespace Engine {

// Keeps a windowed frame loop at the target frame rate: tells how long to sleep before the next
// frame. A loop that falls behind starts the next frame at once and does not try to catch up
// with a burst of frames.
class FramePacer {
public:
    // Call when a frame starts; an interval of 0 or less means unlimited.
    void FrameStarted(double now, double interval);
    // Seconds to wait from now until the next frame is due; 0 when it is due already.
    double SecondsToWait(double now) const;

private:
    double nextFrame = 0.0;
};

} // namespace Engine
