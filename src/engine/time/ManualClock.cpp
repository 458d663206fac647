/*
 * Holds a time that changes by explicit calls alone; Set accepts the current value or a later one.
 */
#include "engine/time/ManualClock.hpp"

#include <cmath>

namespace Engine {

void ManualClock::Advance(double seconds) {
    if (std::isfinite(seconds) && seconds > 0.0) {
        now += seconds;
    }
}

void ManualClock::Set(double seconds) {
    if (std::isfinite(seconds) && seconds >= now) {
        now = seconds;
    }
}

} // namespace Engine
