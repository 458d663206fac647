#pragma once

#include <cstdint>

namespace Engine {

// Names one started routine; a default handle names none. Stopping by a handle whose routine
// has already ended is harmless.
struct RoutineHandle {
    std::uint64_t id = 0;

    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Engine
