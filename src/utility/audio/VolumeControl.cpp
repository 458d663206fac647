/*
 * Converts between linear volume and decibels and passes the result through one mixer parameter.
 * SetVolume writes the level and GetVolume derives the volume back from it, so the two conversions
 * must stay inverse to each other.
 */
#include "utility/audio/VolumeControl.hpp"

#include "engine/log/Log.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quelt::Audio {
namespace {

// Equal within a millionth of the larger magnitude, or within a few of the smallest floats near 0.
bool Approximately(float a, float b) {
    // The second term keeps the tolerance above 0 when both values are 0; the strict comparison
    // would otherwise call them different.
    const float tolerance =
        std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

} // namespace

std::shared_ptr<Engine::AudioMixer> VolumeControl::AudioMixer() const {
    return audioMixerGroup ? audioMixerGroup->Mixer() : nullptr;
}

float VolumeControl::VolumeToDecibels(float volume) const {
    const float scaled = volumeScale * volume;
    float t = 0.0f;
    if (scaled > 0.0f && !Approximately(scaled, 0.0f)) {
        // With limits -80 and 0, a scaled volume of 1 gives t = 1 and 0 dB, 0.1 gives 0.5 and -40
        // dB, and 0.01 or less gives 0 and -80 dB.
        t = std::max(0.0f, std::log(scaled) / std::log(100.0f) + 1.0f);
    }
    return minDecibels + t * (maxDecibels - minDecibels);
}

float VolumeControl::DecibelsToVolume(float decibels) const {
    const float range = maxDecibels - minDecibels;
    // Equal limits would make the division below one by zero.
    if (Approximately(range, 0.0f)) {
        return decibels >= maxDecibels ? 1.0f : 0.0f;
    }
    const float t = (decibels - minDecibels) / range;
    // At t = 0 the power would give 0.01, so the lowest level is mapped to volume 0 explicitly.
    if (Approximately(t, 0.0f)) {
        return 0.0f;
    }
    return std::pow(100.0f, t - 1.0f);
}

void VolumeControl::SetVolume(float volume) {
    const std::shared_ptr<Engine::AudioMixer> mixer = AudioMixer();
    if (!mixer) {
        Engine::Log::Error("Volume not set: no mixer group", volumeParameter);
        return;
    }
    mixer->SetFloat(volumeParameter, VolumeToDecibels(volume));
    OnChanged.Raise(volume);
}

float VolumeControl::GetVolume() const {
    const std::shared_ptr<Engine::AudioMixer> mixer = AudioMixer();
    if (!mixer || Approximately(volumeScale, 0.0f)) {
        return 0.0f;
    }
    float decibels = 0.0f;
    mixer->GetFloat(volumeParameter, decibels);
    return DecibelsToVolume(decibels) / volumeScale;
}

} // namespace Quelt::Audio
