#pragma once

#include "engine/events/Event.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Ref.hpp"
#include "utility/audio/AudioOneShotContext.hpp"
#include "utility/audio/SoundEffect.hpp"

#include <cstddef>
#include <utility>
#include <vector>

namespace Quelt::Audio {

// The handle of one play of a sound effect, on its own temporary object: pauses, resumes or stops
// every clip the play started and tells when all of them have finished, then removes itself.
class SoundEffect::PlayData : public Engine::Component {
public:
    PlayData() = default;
    ~PlayData() override;
    PlayData(const PlayData&) = delete;

    void Initialize(Engine::Ref<Quelt::Audio::AudioOneShotContext> ownContext,
                    const std::vector<Engine::Ref<PlayData>>& children);

    void Pause();
    void Unpause();
    void Stop();

    std::vector<Engine::Ref<Engine::AudioSource>> GetAllAudioSources() const;
    const std::vector<Engine::Ref<Quelt::Audio::AudioOneShotContext>>& GetAllAudioContexts() const {
        return AllAudioContexts;
    }
    // The source of this effect's own clip, or none.
    Engine::Ref<Engine::AudioSource> GetAudioSource() const;

    Engine::Ref<Quelt::Audio::AudioOneShotContext> AudioOneShotContext;
    std::vector<Engine::Ref<PlayData>> ChildPlayDatas;
    // This handle's context first, then each child's, recursively.
    std::vector<Engine::Ref<Quelt::Audio::AudioOneShotContext>> AllAudioContexts;
    bool Finished = false;
    Engine::Event<> OnFinished;

protected:
    void OnFrame() override;

private:
    std::vector<std::pair<Engine::Ref<Quelt::Audio::AudioOneShotContext>, Engine::SubscriptionId>> subscriptions;
    std::size_t finishedContexts = 0;
};

} // namespace Quelt::Audio
