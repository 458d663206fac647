/*
 * Holds the playback settings of a source and drives voices in the shared renderer by id. Setters
 * clamp their value and push the settings to the current voice; Play and PlayScheduled replace
 * that voice through Start. One-shots are separate voices whose ids are kept so that Pause,
 * UnPause and Stop reach them too.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/AudioSystem.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Infinity gives the fallback as well, not the nearer bound.
float ClampedFinite(float value, float low, float high, float fallback) {
    return std::isfinite(value) ? std::clamp(value, low, high) : fallback;
}

} // namespace

// The voice id and one-shots are left at their defaults; if copied, the clone's destructor would
// stop the original's sounds.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other), settings(other.settings), group(other.group), startTime(other.startTime) {}

AudioSource::~AudioSource() {
    Stop();
}

void AudioSource::SetVolume(float volume) {
    settings.volume = ClampedFinite(volume, 0.0f, 1.0f, 0.0f);
    PushSettings();
}

void AudioSource::SetPitch(float pitch) {
    settings.pitch = ClampedFinite(pitch, 0.0f, 4.0f, 1.0f);
    PushSettings();
}

void AudioSource::SetPriority(int priority) {
    settings.priority = std::clamp(priority, 0, 256);
    PushSettings();
}

void AudioSource::SetLoop(bool loop) {
    settings.loop = loop;
    PushSettings();
}

void AudioSource::SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> mixerGroup) {
    group = std::move(mixerGroup);
    settings.group = group;
    PushSettings();
}

void AudioSource::SetConstantRolloff(float gain) {
    settings.rolloffGain = ClampedFinite(gain, 0.0f, 1.0f, 1.0f);
    PushSettings();
}

// One-shots are not updated: they keep the settings they started with.
void AudioSource::PushSettings() {
    if (voice != 0) {
        AudioSystem::Renderer().Update(voice, settings);
    }
}

void AudioSource::Play() {
    Start(std::nullopt);
}

void AudioSource::PlayScheduled(double time) {
    Start(time);
}

void AudioSource::Start(std::optional<double> scheduledTime) {
    AudioRenderer& renderer = AudioSystem::Renderer();
    // Stopping first keeps the source to one main voice. An id of 0 matches no voice, and voice
    // becomes 0 again if the renderer starts nothing.
    renderer.Stop(voice);
    voice = renderer.Start(settings, startTime, scheduledTime);
}

void AudioSource::SetScheduledStartTime(double time) {
    AudioSystem::Renderer().Reschedule(voice, time);
}

void AudioSource::Pause() {
    AudioRenderer& renderer = AudioSystem::Renderer();
    renderer.Pause(voice);
    for (VoiceId shot : oneShots) {
        renderer.Pause(shot);
    }
}

void AudioSource::UnPause() {
    AudioRenderer& renderer = AudioSystem::Renderer();
    renderer.Resume(voice);
    for (VoiceId shot : oneShots) {
        renderer.Resume(shot);
    }
}

void AudioSource::Stop() {
    AudioRenderer& renderer = AudioSystem::Renderer();
    // The id is forgotten, so later setters have no voice to update.
    renderer.Stop(std::exchange(voice, 0));
    for (VoiceId shot : oneShots) {
        renderer.Stop(shot);
    }
    oneShots.clear();
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    AudioRenderer& renderer = AudioSystem::Renderer();
    // One-shots end on the renderer's side without notice, so finished ids are dropped here to
    // keep the list from growing.
    std::erase_if(oneShots, [&renderer](VoiceId shot) { return !renderer.Status(shot).exists; });
    VoiceSettings shot = settings;
    shot.clip = std::move(clip);
    shot.loop = false;
    // The scale multiplies the source's volume: 0.5 on a source at 0.5 plays at 0.25.
    shot.volume = settings.volume * ClampedFinite(volumeScale, 0.0f, 1.0f, 0.0f);
    // Without a clip the renderer gives 0, and nothing is recorded.
    if (const VoiceId id = renderer.Start(shot, 0.0, std::nullopt); id != 0) {
        oneShots.push_back(id);
    }
}

bool AudioSource::IsPlaying() const {
    const VoiceStatus status = AudioSystem::Renderer().Status(voice);
    // A scheduled voice exists before it sounds, so it counts as playing while it waits.
    return status.exists && !status.paused;
}

std::int64_t AudioSource::TimeSamples() const {
    return AudioSystem::Renderer().Status(voice).position;
}

} // namespace Engine
