#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"

#include <cstdint>
#include <memory>

namespace Engine {

using VoiceId = std::uint64_t;

// What a source asks of the voice that sounds its clip; all but the clip may change while it plays.
struct VoiceSettings {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    float pitch = 1.0f;
    // 0 is the most important, 256 the least; when too many voices sound, the least important fall silent.
    int priority = 128;
    bool loop = false;
    std::shared_ptr<const AudioMixerGroup> group;
    // Gain from the distance roll-off; sources are not placed in space, so this is the curve's constant value.
    float rolloffGain = 1.0f;
};

// What the game can see of a voice. A voice that ended or was stopped no longer exists.
struct VoiceStatus {
    bool exists = false;
    bool paused = false;
    // Whether its scheduled start has come and it has begun to sound.
    bool started = false;
    // Playback position in the clip's sample frames.
    std::int64_t position = 0;
};

} // namespace Engine
