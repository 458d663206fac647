/*
 * Computes smooth noise by blending the pulls of the four lattice corners around a point. Sample
 * splits each coordinate into a wrapped cell and a fraction, hashes each corner through a shared
 * table, and turns each hash into a gradient. The table is built on first use and only read after
 * that.
 */
#include "engine/math/PerlinNoise.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

// A permutation of 0 ... 255, shuffled once from a fixed seed, repeated so that
// corner look-ups need no wrap.
struct Permutation {
    // The largest index Sample forms is 255 + 255 + 1 = 511, which the doubled table just covers.
    std::array<std::uint8_t, 512> values{};

    Permutation() {
        std::array<std::uint8_t, 256> base{};
        for (int i = 0; i < 256; ++i) {
            base[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        }
        std::uint32_t state = 0x9E3779B9u;
        // Shuffles from the top down, swapping each entry with one at or below it. Changing the
        // seed, the shifts or the order changes the noise everywhere.
        for (int i = 255; i > 0; --i) {
            // xorshift32: fixed, portable sequence
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            const auto j = static_cast<std::size_t>(state % static_cast<std::uint32_t>(i + 1));
            std::swap(base[static_cast<std::size_t>(i)], base[j]);
        }
        for (std::size_t i = 0; i < 512; ++i) {
            values[i] = base[i & 255];
        }
    }
};

const Permutation& Table() {
    static const Permutation table;
    return table;
}

float Fade(float t) {
    // Rises from 0 to 1 with no slope at either end, so neighbouring cells join without a crease;
    // 0.5 stays 0.5.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Gradient(std::uint8_t hash, float x, float y) {
    // Eight directions: the axes and the diagonals.
    switch (hash & 7) {
    case 0:
        return x + y;
    case 1:
        return -x + y;
    case 2:
        return x - y;
    case 3:
        return -x - y;
    case 4:
        return x;
    case 5:
        return -x;
    case 6:
        return y;
    default:
        return -y;
    }
}

// The lattice cell of a coordinate, wrapped to 0 ... 255 (the noise repeats every 256 units).
int Cell(double floored) {
    // Flooring the quotient keeps negative cells in range: -1 becomes -1 + 256 = 255.
    const double wrapped = floored - 256.0 * std::floor(floored / 256.0);
    return std::clamp(static_cast<int>(wrapped), 0, 255);
}

} // namespace

float PerlinNoise::Sample(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return 0.5f;
    }
    const double floorX = std::floor(static_cast<double>(x));
    const double floorY = std::floor(static_cast<double>(y));
    const int cellX = Cell(floorX);
    const int cellY = Cell(floorY);
    const auto fx = static_cast<float>(static_cast<double>(x) - floorX);
    const auto fy = static_cast<float>(static_cast<double>(y) - floorY);
    const float u = Fade(fx);
    const float v = Fade(fy);

    const auto& p = Table().values;
    const auto at = [&p](int index) { return p[static_cast<std::size_t>(index)]; };
    // These index the left and right columns at the lower row; adding 1 moves to the upper row.
    const int a = at(cellX) + cellY;
    const int b = at(cellX + 1) + cellY;
    // Each gradient takes the offset from its own corner, hence the -1 for the right and upper
    // ones.
    const float bottom = std::lerp(Gradient(at(a), fx, fy), Gradient(at(b), fx - 1.0f, fy), u);
    const float top = std::lerp(Gradient(at(a + 1), fx, fy - 1.0f), Gradient(at(b + 1), fx - 1.0f, fy - 1.0f), u);
    const float noise = std::lerp(bottom, top, v); // about -1 ... 1
    return std::clamp((noise + 1.0f) * 0.5f, 0.0f, 1.0f);
}

} // namespace Engine
