/*
 * Turns a configured effect into playback, either on temporary objects with a handle or on a
 * source the caller owns. The handle form draws a volume and a pitch, hands them down as scales to
 * the layered effects and the pool's pick, and then starts one clip of its own. Effects nest by
 * calling Play on each other, so the playing flag is held for the length of the call, not of the
 * sound. The last picks are stored on the effect and so are shared by its plays.
 */
#include "utility/audio/SoundEffect.hpp"

#include "engine/log/Log.hpp"
#include "engine/math/RandomSource.hpp"
#include "engine/scene/Runtime.hpp"
#include "utility/audio/AudioUtils.hpp"
#include "utility/audio/SoundEffectPlayData.hpp"

#include <algorithm>

namespace Quelt::Audio {
namespace {

float RandomIn(const RangedFloat& range) {
    return Engine::RandomSource::Global().Range(range.minValue, range.maxValue);
}

// A uniform pick among the items other than the last one played; all of them when every item is that one.
template <class T> const T& PickOtherThan(const std::vector<T>& items, const T& last) {
    // Drops each entry equal to the last one, not just one of them: from A, A, B after A, only B
    // can follow.
    std::vector<const T*> others;
    for (const T& item : items) {
        if (item != last) {
            others.push_back(&item);
        }
    }
    if (others.empty()) {
        // Reached when the list holds nothing but the last item, for example a single clip entered
        // twice. The list must not be empty.
        return items[static_cast<std::size_t>(Engine::RandomSource::Global().Range(0, static_cast<int>(items.size())))];
    }
    return *others[static_cast<std::size_t>(Engine::RandomSource::Global().Range(0, static_cast<int>(others.size())))];
}

// Clears the re-entry guard however the play ends.
struct PlayingScope {
    bool& flag;
    ~PlayingScope() { flag = false; }
};

} // namespace

Engine::Ref<SoundEffect::PlayData> SoundEffect::Play() {
    return Play(1.0f, 1.0f, DefaultPriority, nullptr, 0.0);
}

Engine::Ref<SoundEffect::PlayData> SoundEffect::PlayScheduled(double scheduledTime) {
    return Play(1.0f, 1.0f, DefaultPriority, nullptr, scheduledTime);
}

bool SoundEffect::Enter() {
    if (playing) {
        Engine::Log::Error("Sound effect contains itself; the inner play is skipped", name);
        return false;
    }
    playing = true;
    return true;
}

Engine::Ref<SoundEffect::PlayData> SoundEffect::Play(float volumeScale, float pitchScale, int priority,
                                                     const std::shared_ptr<Engine::AudioMixerGroup>& audioMixerGroup,
                                                     double scheduledTime) {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (runtime == nullptr) {
        Engine::Log::Error("No scene to play the sound effect in", name);
        return nullptr;
    }
    if (!Enter()) {
        return nullptr;
    }
    // Created only after Enter has succeeded. In a rejected inner play its destructor would clear
    // the flag that the outer play still holds.
    PlayingScope scope{playing};
    // Scales multiply down the nesting: a draw of 0.8 under a scale of 0.5 gives 0.4, which each
    // layered effect multiplies by its own draw.
    const float v = RandomIn(volume) * volumeScale;
    const float p = RandomIn(pitch) * pitchScale;

    std::vector<Engine::Ref<PlayData>> children;
    for (const auto& layered : additionalSoundEffects) {
        if (layered) {
            // The result is empty when the layered effect refused to play; Initialize skips such
            // children.
            children.push_back(layered->Play(v, p, priority, audioMixerGroup, scheduledTime));
        }
    }
    if (!randomSoundEffectsPool.empty()) {
        const std::shared_ptr<SoundEffect> pick = DrawFromPool();
        if (pick) {
            // The returned handle is not kept, so Pause and Stop on this play's handle do not
            // reach the pick.
            pick->Play(v, p, priority, audioMixerGroup, scheduledTime);
        }
    }
    Engine::Ref<Quelt::Audio::AudioOneShotContext> own;
    if (!possibleClips.empty()) {
        // An empty entry in the list starts nothing and leaves own empty, which the handle
        // accepts.
        const std::shared_ptr<const Engine::AudioClip> clip = DrawClip();
        // A group given by the caller overrides this effect's own, and the nested effects above
        // received it too. Without one, each effect uses its own.
        const std::shared_ptr<Engine::AudioMixerGroup>& group = audioMixerGroup ? audioMixerGroup : mixerGroup;
        own = scheduledTime > 0.0
                  ? AudioUtils::PlayOneShotScheduled(clip, v, p, group, priority, scheduledTime, looped, startTime)
                  : AudioUtils::PlayOneShot(clip, v, p, group, priority, looped, startTime);
        if (clip) {
            LogPlayed(*clip);
        }
    }
    // Created even when no clip started: with no contexts to wait for, the handle finishes on its
    // first frame.
    Engine::SceneObject& handleObject = runtime->GetScene().CreateObject("PlayData - " + name);
    auto& handle = handleObject.AddComponent<PlayData>();
    handle.Initialize(own, children);
    return handle;
}

// The pool is not used here, and the source's loop flag and start position stay as the caller set
// them.
void SoundEffect::Play(Engine::AudioSource& audioSource) {
    if (!Enter()) {
        return;
    }
    PlayingScope scope{playing};
    for (const auto& layered : additionalSoundEffects) {
        if (layered) {
            layered->Play(audioSource);
        }
    }
    if (possibleClips.empty()) {
        return;
    }
    const std::shared_ptr<const Engine::AudioClip> clip = DrawClip();
    audioSource.SetClip(clip);
    audioSource.SetVolume(RandomIn(volume));
    audioSource.SetPitch(RandomIn(pitch));
    audioSource.SetOutputAudioMixerGroup(mixerGroup);
    audioSource.Play();
    if (clip) {
        LogPlayed(*clip);
    }
}

// Callers make sure there is at least one clip. A single clip is returned without being recorded
// as the last one, while DrawFromPool records its pick in either case.
std::shared_ptr<const Engine::AudioClip> SoundEffect::DrawClip() {
    if (possibleClips.size() == 1) {
        return possibleClips.front();
    }
    lastPlayedClip = PickOtherThan(possibleClips, lastPlayedClip);
    return lastPlayedClip;
}

std::shared_ptr<SoundEffect> SoundEffect::DrawFromPool() {
    if (randomSoundEffectsPool.size() == 1) {
        lastPlayedRandomSoundEffect = randomSoundEffectsPool.front();
    } else {
        lastPlayedRandomSoundEffect = PickOtherThan(randomSoundEffectsPool, lastPlayedRandomSoundEffect);
    }
    return lastPlayedRandomSoundEffect;
}

void SoundEffect::LogPlayed(const Engine::AudioClip& clip) const {
    if (printPlayedClip) {
        Engine::Log::Info("AudioClip played: " + clip.Name(), name);
    }
}

} // namespace Quelt::Audio
