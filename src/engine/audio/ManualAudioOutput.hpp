#pragma once

#include "engine/audio/AudioRenderer.hpp"
#include "engine/audio/IAudioOutput.hpp"

#include <cstddef>
#include <vector>

namespace Engine {

// An output that renders only when asked, for tests that need the audio clock and positions exact.
class ManualAudioOutput final : public IAudioOutput {
public:
    ManualAudioOutput(AudioRenderer& target, int rate) : renderer(target), sampleRate(rate) {
        renderer.SetSampleRate(rate);
    }

    int SampleRate() const override { return sampleRate; }
    const char* Name() const override { return "manual"; }

    // Mixes the next frames and gives them as interleaved stereo.
    std::vector<float> Render(std::size_t frames);

private:
    AudioRenderer& renderer;
    int sampleRate;
};

} // namespace Engine
