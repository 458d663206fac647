#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// Decoded sound: interleaved float samples (-1..1), one or two channels, at the clip's own rate.
// Clips are shared and immutable, since the audio thread reads them while they play.
class AudioClip {
public:
    // Gives no clip (and logs why) for an empty buffer, a channel count other than 1 or 2, a rate
    // that is not positive, or a sample count that is not a whole number of frames.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<float> samples, int channels,
                                                        int sampleRate);
    // Reads a WAV file; other formats the mixer decodes (OGG, FLAC, MP3) load while the device is open.
    // Gives no clip, with a logged error, when the file cannot be read.
    static std::shared_ptr<const AudioClip> LoadFromFile(const std::filesystem::path& path);

    const std::string& Name() const { return name; }
    int Channels() const { return channels; }
    int Frequency() const { return sampleRate; }
    // Length in sample frames (one sample per channel).
    std::size_t Samples() const { return samples.size() / static_cast<std::size_t>(channels); }
    double Length() const { return static_cast<double>(Samples()) / sampleRate; }
    // Channel 0 or 1 of a frame; a mono clip gives its one channel for both.
    float Sample(std::size_t frame, int channel) const {
        return samples[frame * static_cast<std::size_t>(channels) + static_cast<std::size_t>(channel % channels)];
    }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    // Only the factories build clips, so every clip has whole frames, one or two channels and a rate.
    AudioClip(Key, std::string clipName, std::vector<float> data, int channelCount, int rate)
        : name(std::move(clipName)), samples(std::move(data)), channels(channelCount), sampleRate(rate) {}

private:
    std::string name;
    std::vector<float> samples;
    int channels;
    int sampleRate;
};

} // namespace Engine
