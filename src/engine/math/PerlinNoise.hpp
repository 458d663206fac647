#pragma once

namespace Engine {

// Two-dimensional gradient noise. The lattice is fixed in the code, so a point gives
// the same value on every run and every machine. Output lies in 0 ... 1 and is 0.5
// at every whole-number point.
class PerlinNoise {
public:
    static float Sample(float x, float y);
};

} // namespace Engine
