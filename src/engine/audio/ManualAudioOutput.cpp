/*
 * Renders audio on demand into a fresh buffer of two floats per frame.
 */
#include "engine/audio/ManualAudioOutput.hpp"

namespace Engine {

std::vector<float> ManualAudioOutput::Render(std::size_t frames) {
    std::vector<float> block(frames * 2);
    renderer.Render(block.data(), frames);
    return block;
}

} // namespace Engine
