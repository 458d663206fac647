/*
 * Builds immutable clips from raw floats or from sound files. Both factories hand their samples to
 * FromSamples, which checks channel count, rate and sample count before constructing, and failures
 * go through Refuse, which logs and returns null. LoadFromFile tries SDL's WAV reader first and
 * then the mixer, with ToFloat turning either decoder's bytes into floats.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/log/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cstring>

namespace Engine {
namespace {

std::shared_ptr<const AudioClip> Refuse(const std::string& name, const std::string& why) {
    Log::Error("Audio clip not created: " + why, name);
    return nullptr;
}

// Converts a decoded buffer of any SDL format to interleaved floats at the same rate and channel count.
std::vector<float> ToFloat(const SDL_AudioSpec& wave, const Uint8* data, Uint32 length) {
    // Rate and channel count are the same on both sides, so the stream changes only the sample
    // format.
    SDL_AudioStream* stream =
        SDL_NewAudioStream(wave.format, wave.channels, wave.freq, AUDIO_F32SYS, wave.channels, wave.freq);
    std::vector<float> samples;
    if (stream == nullptr) {
        return samples;
    }
    // The flush releases what the stream still holds back, so the count below covers the whole
    // buffer. If either call fails, samples stays empty and FromSamples refuses it.
    if (SDL_AudioStreamPut(stream, data, static_cast<int>(length)) == 0 && SDL_AudioStreamFlush(stream) == 0) {
        samples.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(float));
        const int got = SDL_AudioStreamGet(stream, samples.data(), static_cast<int>(samples.size() * sizeof(float)));
        // The result is in bytes, or negative on error: 4000 bytes leave 1000 floats, an error
        // leaves none.
        samples.resize(got > 0 ? static_cast<std::size_t>(got) / sizeof(float) : 0);
    }
    SDL_FreeAudioStream(stream);
    return samples;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> samples, int channels,
                                                        int sampleRate) {
    if (channels != 1 && channels != 2) {
        return Refuse(name, "a clip has one or two channels, not " + std::to_string(channels));
    }
    if (sampleRate <= 0) {
        return Refuse(name, "the sample rate must be positive");
    }
    // Five samples in stereo would be two and a half frames, so they are refused.
    if (samples.empty() || samples.size() % static_cast<std::size_t>(channels) != 0) {
        return Refuse(name, "the samples must fill whole frames");
    }
    return std::make_shared<const AudioClip>(Key{}, std::move(name), std::move(samples), channels, sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::LoadFromFile(const std::filesystem::path& path) {
    const std::string name = path.stem().string();
    SDL_AudioSpec wave{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &wave, &buffer, &length) != nullptr) {
        std::vector<float> samples = ToFloat(wave, buffer, length);
        SDL_FreeWAV(buffer);
        if (wave.channels == 1 || wave.channels == 2) {
            return FromSamples(name, std::move(samples), wave.channels, wave.freq);
        }
        return Refuse(name, path.string() + " has " + std::to_string(wave.channels) + " channels");
    }
    // Copied now because the mixer calls below can replace SDL's error text.
    const std::string wavError = SDL_GetError();
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    // This gives 0 while no device is open, so the fallback is skipped and the WAV error is
    // reported.
    if (Mix_QuerySpec(&frequency, &format, &channels) != 0) {
        // The mixer decodes to the open device's format.
        Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
        if (chunk != nullptr) {
            SDL_AudioSpec device{};
            device.freq = frequency;
            device.format = format;
            device.channels = static_cast<Uint8>(channels);
            std::vector<float> samples = ToFloat(device, chunk->abuf, chunk->alen);
            Mix_FreeChunk(chunk);
            return FromSamples(name, std::move(samples), channels, frequency);
        }
    }
    return Refuse(name, "cannot read " + path.string() + ": " + wavError);
}

} // namespace Engine
