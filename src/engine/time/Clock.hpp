#pragma once

namespace Engine {

// A source of real time in seconds. Play uses the steady system clock; tests inject a
// ManualClock and advance it frame by frame.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;
};

} // namespace Engine
