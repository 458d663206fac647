#include "engine/audio/SdlMixerOutput.hpp"

#include "engine/log/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>

namespace Engine {

std::unique_ptr<SdlMixerOutput> SdlMixerOutput::Open(AudioRenderer& renderer, const SdlMixerSettings& settings) {
    // An explicit driver wins over the environment, so tests and the silent fallback get the one they ask for.
    if (settings.driver.empty()) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, settings.driver.c_str(), SDL_HINT_OVERRIDE);
    }
    if (!settings.diskFile.empty()) {
        SDL_setenv("SDL_DISKAUDIOFILE", settings.diskFile.c_str(), 1);
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("No audio: ") + SDL_GetError());
        return nullptr;
    }
    // Float stereo is asked for and converted by SDL if the device differs; only the rate may change.
    if (Mix_OpenAudioDevice(settings.sampleRate, AUDIO_F32SYS, 2, settings.bufferFrames, nullptr,
                            SDL_AUDIO_ALLOW_FREQUENCY_CHANGE) != 0) {
        Log::Error(std::string("No audio device: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    renderer.SetSampleRate(frequency);
    auto output = std::make_unique<SdlMixerOutput>(renderer, frequency);
    Mix_HookMusic(&SdlMixerOutput::Fill, output.get());
    return output;
}

SdlMixerOutput::~SdlMixerOutput() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixerOutput::Fill(void* self, unsigned char* stream, int bytes) {
    auto& output = *static_cast<SdlMixerOutput*>(self);
    const std::size_t frames = static_cast<std::size_t>(bytes) / (2 * sizeof(float));
    output.block.resize(frames * 2);
    output.renderer.Render(output.block.data(), frames);
    std::memcpy(stream, output.block.data(), frames * 2 * sizeof(float));
}

} // namespace Engine
