/*
 * Polls the object's audio source each frame and destroys the object when that source is gone or
 * idle at the start.
 */
#include "utility/audio/DestroyOnAudioComplete.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Quelt::Audio {

void DestroyOnAudioComplete::OnCreate() {
    source = GetSceneObject().GetOrAddComponent<Engine::AudioSource>();
}

void DestroyOnAudioComplete::OnFrame() {
    const Engine::AudioSource* playing = source.Get();
    // A source halted at any other position keeps its object.
    if (playing == nullptr || (!playing->IsPlaying() && playing->TimeSamples() == 0)) {
        GetSceneObject().Destroy();
    }
}

} // namespace Quelt::Audio
