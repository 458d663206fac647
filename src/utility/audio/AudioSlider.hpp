#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixerGroup.hpp"
#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "engine/scene/RuntimeField.hpp"
#include "engine/ui/Slider.hpp"
#include "utility/audio/VolumeControl.hpp"

#include <memory>

namespace Quelt::Audio {

// Binds the slider on its object to a volume setting: moving the slider sets the volume, and
// letting go of it plays a short check sound at the new level.
class AudioSlider : public Engine::Component {
public:
    const std::shared_ptr<Quelt::Audio::VolumeControl>& VolumeControl() const { return volumeSetting; }

    // Puts the slider at the volume (0..1 along it), sets the volume and raises OnChanged once.
    void SetValue(float volume);
    // Puts the slider at the current volume without setting anything.
    void Refresh();

    std::shared_ptr<Quelt::Audio::VolumeControl> volumeSetting;
    std::shared_ptr<const Engine::AudioClip> volumeCheckClip;
    std::shared_ptr<Engine::AudioMixerGroup> volumeCheckClipMixerGroup;
    Engine::RuntimeField<Engine::Event<float>> OnChanged;

protected:
    void OnCreate() override;
    void OnBeforeFirstFrame() override;

private:
    void PlayCheckSound();
    void ShowVolume(float volume);

    Engine::Ref<Engine::Slider> slider;
};

} // namespace Quelt::Audio
