#include "engine/routine/Routine.hpp"

#include "engine/log/Log.hpp"

#include <exception>

namespace Engine {

void Routine::promise_type::unhandled_exception() {
    // A fault inside a routine ends that routine only.
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Exception(error, "routine");
    } catch (...) {
        Log::Error("Unknown exception in a routine");
    }
}

} // namespace Engine
