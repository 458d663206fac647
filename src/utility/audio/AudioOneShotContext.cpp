/*
 * Follows one clip by polling its source each frame instead of waiting for a callback. Stop only
 * halts the source; OnFrame then finds it idle and does the teardown. Paused holds off that check,
 * since a clip paused before its scheduled start would look finished.
 */
#include "utility/audio/AudioOneShotContext.hpp"

#include "engine/scene/SceneObject.hpp"
#include "engine/time/Time.hpp"

namespace Quelt::Audio {

void AudioOneShotContext::Pause() {
    if (Paused) {
        return;
    }
    Paused = true;
    pauseTime = Engine::Time::RealTime();
    if (Engine::AudioSource* source = AudioSource.Get()) {
        source->Pause();
    }
}

void AudioOneShotContext::Unpause() {
    if (!Paused) {
        return;
    }
    Paused = false;
    // Paused at 10 and resumed at 13, a start set for 12 moves to 15.
    ScheduledTime += Engine::Time::RealTime() - pauseTime;
    if (Engine::AudioSource* source = AudioSource.Get()) {
        source->SetScheduledStartTime(ScheduledTime);
        source->UnPause();
    }
}

void AudioOneShotContext::Stop() {
    // Left set, this flag would keep OnFrame from ever finishing a clip stopped while paused.
    Paused = false;
    if (Engine::AudioSource* source = AudioSource.Get()) {
        source->Stop();
    }
}

void AudioOneShotContext::OnFrame() {
    if (finished || Paused) {
        return;
    }
    // A source that is gone can play no more: the context is finished too.
    const Engine::AudioSource* source = AudioSource.Get();
    if (source != nullptr && (source->IsPlaying() || source->TimeSamples() != 0)) {
        return;
    }
    // Set before raising, so a further frame cannot raise the event twice.
    finished = true;
    OnFinished.Raise();
    GetSceneObject().Destroy();
}

} // namespace Quelt::Audio
