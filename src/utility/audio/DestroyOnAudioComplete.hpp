#pragma once

#include "engine/audio/AudioSource.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace Quelt::Audio {

// Removes its object once the object's audio source has finished (not playing, back at position 0).
// The object gets an audio source if it has none.
class DestroyOnAudioComplete : public Engine::Component {
protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::AudioSource> source;
};

} // namespace Quelt::Audio
