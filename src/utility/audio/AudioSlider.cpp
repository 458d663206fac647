/*
 * Keeps a UI slider and a volume setting in step in both directions. Dragging arrives through the
 * slider's change event, which stores the normalized value and raises OnChanged; code calls
 * SetValue, which moves the slider silently and then does the same. OnCreate must find the slider
 * before OnBeforeFirstFrame subscribes to it.
 */
#include "utility/audio/AudioSlider.hpp"

#include "engine/log/Log.hpp"
#include "engine/scene/SceneObject.hpp"
#include "utility/PointerEvents.hpp"
#include "utility/audio/AudioUtils.hpp"

namespace Quelt::Audio {
namespace {

constexpr int CheckSoundPriority = 128;

} // namespace

void AudioSlider::OnCreate() {
    slider = GetSceneObject().GetComponent<Engine::Slider>();
    if (!slider) {
        Engine::Log::Error("AudioSlider needs a slider on its object", GetName());
    }
}

void AudioSlider::OnBeforeFirstFrame() {
    Engine::Slider* bound = slider.Get();
    if (bound == nullptr) {
        return;
    }
    bound->OnValueChanged().Subscribe([this](float) {
        const float volume = slider->GetNormalizedValue();
        if (volumeSetting) {
            volumeSetting->SetVolume(volume);
        }
        OnChanged->Raise(volume);
    });
    // The check sound waits for the pointer's release, so a drag that changes the value many times
    // does not play it at each step.
    auto& relay = GetSceneObject().AddComponent<Quelt::PointerEvents>();
    relay.OnLeftUp().Subscribe([this] { PlayCheckSound(); });
    Refresh();
}

void AudioSlider::SetValue(float volume) {
    ShowVolume(volume);
    if (volumeSetting) {
        volumeSetting->SetVolume(volume);
    }
    OnChanged->Raise(volume);
}

void AudioSlider::Refresh() {
    if (volumeSetting) {
        ShowVolume(volumeSetting->GetVolume());
    }
}

void AudioSlider::ShowVolume(float volume) {
    // Without notifying: the slider's own change handler would set the volume a second time.
    if (Engine::Slider* bound = slider.Get()) {
        const float min = bound->GetMinValue();
        // Maps 0..1 onto the slider's own range: with limits 2 and 12, a volume of 0.3 gives 2 +
        // 0.3 * 10 = 5.
        bound->SetValueWithoutNotify(min + volume * (bound->GetMaxValue() - min));
    }
}

void AudioSlider::PlayCheckSound() {
    if (volumeCheckClip) {
        AudioUtils::PlayOneShot(volumeCheckClip, 1.0f, 1.0f, volumeCheckClipMixerGroup, CheckSoundPriority);
    }
}

} // namespace Quelt::Audio
