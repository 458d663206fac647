#include "engine/audio/AudioSystem.hpp"

#include "engine/log/Log.hpp"

namespace Engine {
namespace {

std::unique_ptr<IAudioOutput>& CurrentOutput() {
    // The renderer is made first so that it is destroyed last: a device still open at exit
    // stops pulling from it before it goes.
    AudioSystem::Renderer();
    static std::unique_ptr<IAudioOutput> output;
    return output;
}

} // namespace

AudioRenderer& AudioSystem::Renderer() {
    static AudioRenderer renderer;
    return renderer;
}

bool AudioSystem::OpenDevice(const SdlMixerSettings& settings) {
    Close();
    std::unique_ptr<SdlMixerOutput> output = SdlMixerOutput::Open(Renderer(), settings);
    if (!output && settings.driver != "dummy") {
        Log::Warning("Sound device unavailable, playing silently");
        SdlMixerSettings silent = settings;
        silent.driver = "dummy";
        output = SdlMixerOutput::Open(Renderer(), silent);
    }
    CurrentOutput() = std::move(output);
    return CurrentOutput() != nullptr;
}

ManualAudioOutput& AudioSystem::OpenManual(int sampleRate) {
    Close();
    auto output = std::make_unique<ManualAudioOutput>(Renderer(), sampleRate);
    ManualAudioOutput& manual = *output;
    CurrentOutput() = std::move(output);
    return manual;
}

void AudioSystem::Close() {
    CurrentOutput().reset();
}

IAudioOutput* AudioSystem::Output() {
    return CurrentOutput().get();
}

} // namespace Engine
