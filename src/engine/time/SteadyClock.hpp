#pragma once

#include "engine/time/Clock.hpp"

namespace Engine {

// Seconds of the monotonic system clock, counted from the clock's creation.
class SteadyClock final : public Clock {
public:
    SteadyClock();
    double Now() const override;

private:
    double origin;
};

} // namespace Engine
