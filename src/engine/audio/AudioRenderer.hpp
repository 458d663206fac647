#pragma once

#include "engine/audio/AudioVoice.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace Engine {

// The software mixer: sums every voice into an interleaved stereo float buffer at the output's rate,
// resampling each clip by its rate and pitch. The output pulls buffers on its own thread while the
// game starts and changes voices on the main thread; one lock guards the voices.
// The audio clock counts the frames rendered, so it stands still while nothing pulls.
class AudioRenderer {
public:
    static constexpr int DefaultSampleRate = 48000;
    static constexpr std::size_t DefaultAudibleVoices = 32;

    AudioRenderer() = default;
    AudioRenderer(const AudioRenderer&) = delete;
    AudioRenderer& operator=(const AudioRenderer&) = delete;

    // Set by an output before it starts pulling.
    void SetSampleRate(int rate);
    int SampleRate() const { return sampleRate.load(std::memory_order_relaxed); }
    // Frames rendered so far, and the same in seconds: the audio clock.
    std::int64_t ClockFrames() const { return clock.load(std::memory_order_relaxed); }
    double Time() const { return static_cast<double>(ClockFrames()) / SampleRate(); }

    // Starts the clip startSeconds into it, now or at the audio-clock time given. Gives 0 (no voice)
    // without a clip, or when a clip that does not loop is started at or past its end.
    VoiceId Start(const VoiceSettings& settings, double startSeconds, std::optional<double> scheduledTime);
    void Update(VoiceId id, const VoiceSettings& settings);
    void Pause(VoiceId id);
    void Resume(VoiceId id);
    // Moves the start of a voice still waiting for it; a voice already sounding keeps going.
    void Reschedule(VoiceId id, double time);
    void Stop(VoiceId id);
    VoiceStatus Status(VoiceId id) const;
    std::size_t VoiceCount() const;

    void SetAudibleVoices(std::size_t count);
    void Render(float* stereo, std::size_t frames);

private:
    struct Voice {
        VoiceId id = 0;
        VoiceSettings settings;
        double cursor = 0.0;
        std::int64_t startFrame = 0;
        bool paused = false;
        bool started = false;
        bool ended = false;
    };

    std::int64_t ToFrame(double time) const;
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void Mix(Voice& voice, float* stereo, std::size_t frames, bool audible) const;

    mutable std::mutex mutex;
    std::vector<Voice> voices;
    std::vector<Voice*> byImportance;
    VoiceId lastId = 0;
    std::size_t audibleVoices = DefaultAudibleVoices;
    std::atomic<int> sampleRate{DefaultSampleRate};
    std::atomic<std::int64_t> clock{0};
};

} // namespace Engine
