#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Ref.hpp"
#include "utility/general/RangedFloat.hpp"

#include <memory>
#include <string>
#include <vector>

namespace Quelt::Audio {

// One sound as configured content: alternative clips (never the same one twice in a row), random
// volume and pitch within ranges, layered effects played with it and a pool of alternatives of
// which one plays with it. Each play puts temporary objects in the scene that remove themselves.
class SoundEffect {
public:
    class PlayData;

    static constexpr int DefaultPriority = 128;

    // Volume scale 1, pitch scale 1, priority 128, the effect's own mixer group, at once.
    Engine::Ref<PlayData> Play();
    Engine::Ref<PlayData> PlayScheduled(double scheduledTime);
    // A handle covering this effect's clip and its layered effects (not the pool's pick).
    // A scheduled time above 0 starts everything at that audio-clock time.
    Engine::Ref<PlayData> Play(float volumeScale, float pitchScale, int priority,
                               const std::shared_ptr<Engine::AudioMixerGroup>& audioMixerGroup = nullptr,
                               double scheduledTime = 0.0);
    // Plays on a source the caller owns: layered effects first, then this effect's clip, which
    // replaces theirs on that one source.
    void Play(Engine::AudioSource& audioSource);

    std::string name;
    std::shared_ptr<Engine::AudioMixerGroup> mixerGroup;
    bool looped = false;
    float startTime = 0.0f;
    std::vector<std::shared_ptr<const Engine::AudioClip>> possibleClips;
    std::vector<std::shared_ptr<SoundEffect>> additionalSoundEffects;
    std::vector<std::shared_ptr<SoundEffect>> randomSoundEffectsPool;
    RangedFloat volume{1.0f, 1.0f, 0.0f, 2.0f};
    RangedFloat pitch{1.0f, 1.0f, 0.0f, 4.0f};
    bool printPlayedClip = false;

    std::shared_ptr<const Engine::AudioClip> lastPlayedClip;
    std::shared_ptr<SoundEffect> lastPlayedRandomSoundEffect;

private:
    std::shared_ptr<const Engine::AudioClip> DrawClip();
    std::shared_ptr<SoundEffect> DrawFromPool();
    void LogPlayed(const Engine::AudioClip& clip) const;
    // Guards against an effect that contains itself, which would otherwise play forever.
    bool Enter();

    bool playing = false;
};

} // namespace Quelt::Audio
