#pragma once

#include <cstdint>

namespace Engine {

// A seedable pseudo-random source (xoshiro128**). The same seed gives the same draws on
// every machine. `Global()` is the game's shared source; tests seed it for repeatable runs.
class RandomSource {
public:
    explicit RandomSource(std::uint32_t seed = 0x2545F491u);

    static RandomSource& Global();

    void Seed(std::uint32_t seed);

    // A whole number in [min, max): the upper end is excluded. When max <= min, gives min.
    int Range(int min, int max);
    // A number in [min, max]: either end may come.
    float Range(float min, float max);
    // A number in [0, 1]: both ends may come.
    float Value();

    std::uint32_t NextUInt();

private:
    std::uint32_t state[4]{};
};

} // namespace Engine
