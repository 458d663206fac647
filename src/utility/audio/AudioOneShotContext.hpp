#pragma once

#include "engine/audio/AudioSource.hpp"
#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"

namespace Quelt::Audio {

// Sits on a temporary sound object beside its audio source. When the clip has finished (not
// paused, not playing, back at position 0) it raises OnFinished and removes its object, so a
// looped clip only ends when it is stopped.
class AudioOneShotContext : public Engine::Component {
public:
    void Pause();
    // Resumes, and moves a scheduled start that has not come yet by the time spent paused.
    void Unpause();
    // Stops the clip; the next frame finishes the context.
    void Stop();

    Engine::Ref<Engine::AudioSource> AudioSource;
    // Start on the audio clock; 0 for a clip started at once.
    double ScheduledTime = 0.0;
    bool Paused = false;
    // The real-time clock when paused.
    double pauseTime = 0.0;
    Engine::Event<> OnFinished;

protected:
    void OnFrame() override;

private:
    bool finished = false;
};

} // namespace Quelt::Audio
