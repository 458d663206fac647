/*
 * Stores a group's volume in decibels and multiplies the linear gains from the group up to the
 * root.
 */
#include "engine/audio/AudioMixerGroup.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {

void AudioMixerGroup::SetVolumeDecibels(float value) {
    decibels.store(std::clamp(value, MinDecibels, MaxDecibels), std::memory_order_relaxed);
}

float AudioMixerGroup::EffectiveGain() const {
    float gain = DecibelsToGain(VolumeDecibels());
    for (const AudioMixerGroup* group = parent.get(); group != nullptr; group = group->parent.get()) {
        gain *= DecibelsToGain(group->VolumeDecibels());
    }
    return gain;
}

float AudioMixerGroup::DecibelsToGain(float value) {
    // Written as a negation so that NaN also gives silence; -80 gives exactly 0, not 0.0001.
    if (!(value > MinDecibels)) {
        return 0.0f;
    }
    // For example, -20 dB gives 0.1.
    return std::pow(10.0f, value / 20.0f);
}

} // namespace Engine
