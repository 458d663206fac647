#pragma once

#include "engine/audio/AudioClip.hpp"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace AudioTest {

// A mono clip holding the same value in every frame, so the mix shows the gain applied to it.
inline std::shared_ptr<const Engine::AudioClip> Constant(std::string name, std::size_t frames, float value = 1.0f,
                                                         int rate = 1000) {
    return Engine::AudioClip::FromSamples(std::move(name), std::vector<float>(frames, value), 1, rate);
}

} // namespace AudioTest
