#pragma once

#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/events/Event.hpp"

#include <memory>
#include <string>

namespace Quelt::Audio {

// Maps a volume of 0..1 to one exposed decibel parameter of a mixer and back. Each factor of 10 in
// volume is half of the decibel range, so the slider feels even to the ear. The mixer keeps the value.
class VolumeControl {
public:
    const std::shared_ptr<Engine::AudioMixerGroup>& AudioMixerGroup() const { return audioMixerGroup; }
    void SetAudioMixerGroup(std::shared_ptr<Engine::AudioMixerGroup> group) { audioMixerGroup = std::move(group); }
    // The mixer of the group; none without a group.
    std::shared_ptr<Engine::AudioMixer> AudioMixer() const;

    // Sets the parameter to the level of volumeScale x volume and raises OnChanged with volume.
    // Without a mixer nothing is set or raised, and an error is logged.
    void SetVolume(float volume);
    // The parameter's level as a volume, divided by volumeScale; a mixer without the parameter reads
    // as 0 dB, and no mixer (or a scale of 0) as volume 0.
    float GetVolume() const;

    float VolumeToDecibels(float volume) const;
    float DecibelsToVolume(float decibels) const;

    std::string volumeParameter = "Volume";
    float minDecibels = -80.0f;
    float maxDecibels = 0.0f;
    float volumeScale = 1.0f;
    Engine::Event<float> OnChanged;

private:
    std::shared_ptr<Engine::AudioMixerGroup> audioMixerGroup;
};

} // namespace Quelt::Audio
