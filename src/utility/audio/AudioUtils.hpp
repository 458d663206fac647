#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Ref.hpp"
#include "utility/audio/AudioOneShotContext.hpp"

#include <memory>

namespace Quelt::Audio {

// Fire-and-forget playback: each clip gets a new scene object with its own audio source and a
// context that removes the object when the clip has finished.
class AudioUtils {
public:
    static constexpr int OneShotPriority = 129;

    // None when the clip is missing or no scene is running.
    static Engine::Ref<AudioOneShotContext> PlayOneShot(const std::shared_ptr<const Engine::AudioClip>& audioClip,
                                                        float volume, float pitch,
                                                        const std::shared_ptr<Engine::AudioMixerGroup>& mixerGroup,
                                                        int priority = OneShotPriority, bool looped = false,
                                                        float startTime = 0.0f);
    // The same, sounding from the audio-clock time given.
    static Engine::Ref<AudioOneShotContext>
    PlayOneShotScheduled(const std::shared_ptr<const Engine::AudioClip>& audioClip, float volume, float pitch,
                         const std::shared_ptr<Engine::AudioMixerGroup>& mixerGroup, int priority, double time,
                         bool looped = false, float startTime = 0.0f);
    // Playback position in seconds; 0 for a source without a clip.
    static double GetTimeFromSamples(const Engine::AudioSource& audioSource);

private:
    static Engine::Ref<AudioOneShotContext> Start(const std::shared_ptr<const Engine::AudioClip>& audioClip,
                                                  float volume, float pitch,
                                                  const std::shared_ptr<Engine::AudioMixerGroup>& mixerGroup,
                                                  int priority, bool looped, float startTime,
                                                  std::optional<double> time);
};

} // namespace Quelt::Audio
