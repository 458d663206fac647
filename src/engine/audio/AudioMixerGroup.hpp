#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace Engine {

class AudioMixer;

// One bus of a mixer: sources routed to it are scaled by its volume and by every parent's.
// Its volume is read by the audio thread while the game sets it, hence atomic.
class AudioMixerGroup {
public:
    static constexpr float MinDecibels = -80.0f;
    static constexpr float MaxDecibels = 0.0f;

    AudioMixerGroup(std::string groupName, std::weak_ptr<AudioMixer> owner,
                    std::shared_ptr<const AudioMixerGroup> parentGroup)
        : name(std::move(groupName)), mixer(std::move(owner)), parent(std::move(parentGroup)) {}

    const std::string& Name() const { return name; }
    // The mixer holding the group; none once that mixer is gone (sources may keep a group longer).
    std::shared_ptr<AudioMixer> Mixer() const { return mixer.lock(); }
    const std::shared_ptr<const AudioMixerGroup>& Parent() const { return parent; }

    float VolumeDecibels() const { return decibels.load(std::memory_order_relaxed); }
    // Clamped to MinDecibels..MaxDecibels; MinDecibels is silence.
    void SetVolumeDecibels(float value);
    // Linear gain of this group times its parents'.
    float EffectiveGain() const;

    static float DecibelsToGain(float value);

private:
    std::string name;
    std::weak_ptr<AudioMixer> mixer;
    std::shared_ptr<const AudioMixerGroup> parent;
    std::atomic<float> decibels{0.0f};
};

} // namespace Engine
