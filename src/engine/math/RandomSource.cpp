/*
 * Draws pseudo-random words from 128 bits of state and shapes them into whole numbers and floats.
 * Seeding spreads one 32-bit number over the whole state. Every draw advances that state, so the
 * order of calls on a source decides what each caller gets.
 */
#include "engine/math/RandomSource.hpp"

namespace Engine {
namespace {

// The shift must lie in 1 ... 31, as a shift by 32 is undefined.
std::uint32_t RotateLeft(std::uint32_t value, int shift) {
    return (value << shift) | (value >> (32 - shift));
}

std::uint32_t SplitMix(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

} // namespace

RandomSource::RandomSource(std::uint32_t seed) {
    Seed(seed);
}

RandomSource& RandomSource::Global() {
    static RandomSource source;
    return source;
}

void RandomSource::Seed(std::uint32_t seed) {
    std::uint64_t mixer = seed;
    for (auto& word : state) {
        word = SplitMix(mixer);
    }
}

std::uint32_t RandomSource::NextUInt() {
    const std::uint32_t result = RotateLeft(state[1] * 5, 7) * 9;
    const std::uint32_t t = state[1] << 9;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = RotateLeft(state[3], 11);
    return result;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) {
        // No draw is taken here, so an empty range leaves the sequence where it was.
        return min;
    }
    // Widening first keeps the subtraction from overflowing when min is very negative and max very
    // large.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
    std::uint64_t draw = NextUInt();
    // With a span of 10 the limit is 4294967290, so the top six draws are thrown away and each
    // remainder is equally frequent.
    while (draw >= limit) {
        draw = NextUInt();
    }
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

float RandomSource::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out exactly.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float RandomSource::Range(float min, float max) {
    const float unit = Value();
    // The top draw gives max itself, which min + (max - min) may miss by a rounding step.
    return unit >= 1.0f ? max : min + (max - min) * unit;
}

} // namespace Engine
