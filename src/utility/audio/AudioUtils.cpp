/*
 * Builds a temporary scene object for each one-shot sound and returns a reference to the context
 * that watches it. Both public play calls end in Start and differ only in whether they pass a
 * time. Start configures the source in full before playing it, then adds the context that will
 * later remove the object. When nothing can be played the result is an empty reference, so callers
 * must test it.
 */
#include "utility/audio/AudioUtils.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/Runtime.hpp"

namespace Quelt::Audio {

Engine::Ref<AudioOneShotContext> AudioUtils::PlayOneShot(const std::shared_ptr<const Engine::AudioClip>& audioClip,
                                                         float volume, float pitch,
                                                         const std::shared_ptr<Engine::AudioMixerGroup>& mixerGroup,
                                                         int priority, bool looped, float startTime) {
    return Start(audioClip, volume, pitch, mixerGroup, priority, looped, startTime, std::nullopt);
}

Engine::Ref<AudioOneShotContext>
AudioUtils::PlayOneShotScheduled(const std::shared_ptr<const Engine::AudioClip>& audioClip, float volume, float pitch,
                                 const std::shared_ptr<Engine::AudioMixerGroup>& mixerGroup, int priority, double time,
                                 bool looped, float startTime) {
    return Start(audioClip, volume, pitch, mixerGroup, priority, looped, startTime, time);
}

double AudioUtils::GetTimeFromSamples(const Engine::AudioSource& audioSource) {
    const auto& clip = audioSource.Clip();
    if (!clip) {
        return 0.0;
    }
    // The cast makes this a floating-point division, which keeps fractions of a second: 66150
    // samples at 44100 per second give 1.5.
    return static_cast<double>(audioSource.TimeSamples()) / clip->Frequency();
}

Engine::Ref<AudioOneShotContext> AudioUtils::Start(const std::shared_ptr<const Engine::AudioClip>& audioClip,
                                                   float volume, float pitch,
                                                   const std::shared_ptr<Engine::AudioMixerGroup>& mixerGroup,
                                                   int priority, bool looped, float startTime,
                                                   std::optional<double> time) {
    // Returns without a log entry, unlike the missing scene below. The check has to come first
    // because the code after it reads the clip's name.
    if (!audioClip) {
        return nullptr;
    }
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        Engine::Log::Error("No scene to play the clip in", audioClip->Name());
        return nullptr;
    }
    Engine::SceneObject& object = runtime->GetScene().CreateObject("AudioSource - " + audioClip->Name());
    auto& source = object.AddComponent<Engine::AudioSource>();
    // Sound effects are not placed in space: the same level at any distance.
    source.SetConstantRolloff(1.0f);
    source.SetOutputAudioMixerGroup(mixerGroup);
    source.SetVolume(volume);
    source.SetPitch(pitch);
    source.SetPriority(priority);
    source.SetClip(audioClip);
    source.SetLoop(looped);
    source.SetStartTime(startTime);
    // Tests whether a time was given, not its value, so a time of 0 from PlayOneShotScheduled
    // still goes through PlayScheduled.
    if (time) {
        source.PlayScheduled(*time);
    } else {
        source.Play();
    }
    auto& context = object.AddComponent<AudioOneShotContext>();
    // Must be set before the context's first frame: OnFrame takes an empty source as finished and
    // destroys the object.
    context.AudioSource = source;
    context.ScheduledTime = time.value_or(0.0);
    return context;
}

} // namespace Quelt::Audio
