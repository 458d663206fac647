#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioVoice.hpp"
#include "engine/scene/Component.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

// A scene component that plays one clip through the audio system, with its own volume, pitch,
// priority, loop flag, start position and output group. Changes to volume, pitch, loop, priority
// and group reach a clip already playing. Disabling or destroying the source silences it; a clone
// copies the settings but plays nothing.
class AudioSource : public Component {
public:
    static constexpr int DefaultPriority = 128;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;

    const std::shared_ptr<const AudioClip>& Clip() const { return settings.clip; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { settings.clip = std::move(clip); }
    float Volume() const { return settings.volume; }
    // Clamped to 0..1: a source never amplifies.
    void SetVolume(float volume);
    float Pitch() const { return settings.pitch; }
    // A playback speed factor, clamped to 0..4 (0 holds the clip still).
    void SetPitch(float pitch);
    int Priority() const { return settings.priority; }
    // Clamped to 0 (most important) .. 256.
    void SetPriority(int priority);
    bool Loop() const { return settings.loop; }
    void SetLoop(bool loop);
    // Seconds into the clip where playback starts.
    float StartTime() const { return startTime; }
    void SetStartTime(float seconds) { startTime = seconds; }
    const std::shared_ptr<AudioMixerGroup>& OutputAudioMixerGroup() const { return group; }
    void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> mixerGroup);
    // A custom distance roll-off with the same gain at every distance.
    void SetConstantRolloff(float gain);
    float RolloffGain() const { return settings.rolloffGain; }

    // Starts the clip from the start time, restarting it if it plays already.
    void Play();
    // The same, sounding from the audio-clock time given (at once if that has passed).
    void PlayScheduled(double time);
    // Moves the start of a scheduled clip that has not begun; ignored once it sounds.
    void SetScheduledStartTime(double time);
    void Pause();
    void UnPause();
    void Stop();
    // Plays the clip once beside the source's own, with the source's settings; Stop ends it too.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

    // True from Play (a scheduled clip included) until the clip ends or is stopped; false while paused.
    bool IsPlaying() const;
    // Position in the clip's sample frames; 0 once the clip has ended or been stopped.
    std::int64_t TimeSamples() const;

protected:
    void OnDisable() override { Stop(); }

private:
    void Start(std::optional<double> scheduledTime);
    void PushSettings();

    VoiceSettings settings;
    std::shared_ptr<AudioMixerGroup> group;
    float startTime = 0.0f;
    VoiceId voice = 0;
    std::vector<VoiceId> oneShots;
};

} // namespace Engine
