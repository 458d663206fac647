#pragma once

#include "engine/audio/AudioRenderer.hpp"
#include "engine/audio/IAudioOutput.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct SdlMixerSettings {
    // SDL's audio driver; empty lets SDL choose. "dummy" runs without a sound card, "disk" writes
    // the mix to diskFile.
    std::string driver;
    std::string diskFile;
    int sampleRate = AudioRenderer::DefaultSampleRate;
    int bufferFrames = 1024;
};

// The sound device, opened through SDL_mixer; the renderer fills the device's buffers on SDL's audio thread.
class SdlMixerOutput final : public IAudioOutput {
public:
    // No output (and a logged error) when the device cannot be opened.
    static std::unique_ptr<SdlMixerOutput> Open(AudioRenderer& renderer, const SdlMixerSettings& settings);
    ~SdlMixerOutput() override;
    SdlMixerOutput(const SdlMixerOutput&) = delete;
    SdlMixerOutput& operator=(const SdlMixerOutput&) = delete;

    int SampleRate() const override { return rate; }
    const char* Name() const override { return "SDL_mixer"; }

    SdlMixerOutput(AudioRenderer& target, int deviceRate) : renderer(target), rate(deviceRate) {}

private:
    static void Fill(void* self, unsigned char* stream, int bytes);

    AudioRenderer& renderer;
    int rate;
    std::vector<float> block;
};

} // namespace Engine
