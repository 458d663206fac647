/*
 * Reads the steady clock as fractional seconds and subtracts the reading taken at construction, so
 * Now counts from there.
 */
#include "engine/time/SteadyClock.hpp"

#include <chrono>

namespace Engine {

namespace {
double SystemSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

SteadyClock::SteadyClock() : origin(SystemSeconds()) {}

double SteadyClock::Now() const {
    return SystemSeconds() - origin;
}

} // namespace Engine
