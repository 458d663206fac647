#pragma once

#include "engine/math/Vector3.hpp"

namespace Engine {

// An axis-aligned box given by its centre and its half-extents.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2.0f; }
};

} // namespace Engine
