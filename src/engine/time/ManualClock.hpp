#pragma once

#include "engine/time/Clock.hpp"

namespace Engine {

// A clock that moves only when told to: tests advance it before each frame.
class ManualClock final : public Clock {
public:
    double Now() const override { return now; }
    // Negative or non-finite steps are ignored, so time never runs backwards.
    void Advance(double seconds);
    void Set(double seconds);

private:
    double now = 0.0;
};

} // namespace Engine
