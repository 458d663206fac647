/*
 * Gathers the contexts of one play, its own and those of its child handles, into one flat list
 * that Pause, Unpause and Stop walk through. Initialize fills the list and subscribes to the
 * contexts; the callbacks only count, and OnFrame compares that count with the list's size. The
 * end is therefore announced from the handle's own frame and not from inside a context's event.
 * Contexts can vanish before the handle does, so references are tested before use.
 */
#include "utility/audio/SoundEffectPlayData.hpp"

#include "engine/scene/SceneObject.hpp"

namespace Quelt::Audio {

SoundEffect::PlayData::~PlayData() {
    // A context outliving this handle must not call back into it.
    for (auto& [context, id] : subscriptions) {
        if (context) {
            context->OnFinished.Unsubscribe(id);
        }
    }
}

void SoundEffect::PlayData::Initialize(Engine::Ref<Quelt::Audio::AudioOneShotContext> ownContext,
                                       const std::vector<Engine::Ref<PlayData>>& children) {
    AudioOneShotContext = std::move(ownContext);
    ChildPlayDatas = children;
    AllAudioContexts.clear();
    if (AudioOneShotContext) {
        AllAudioContexts.push_back(AudioOneShotContext);
    }
    // Each child was initialized by its own Play call, so its list already holds its descendants'
    // contexts and copying one level covers every depth.
    for (const Engine::Ref<PlayData>& child : ChildPlayDatas) {
        if (child) {
            AllAudioContexts.insert(AllAudioContexts.end(), child->AllAudioContexts.begin(),
                                    child->AllAudioContexts.end());
        }
    }
    for (const auto& context : AllAudioContexts) {
        if (context) {
            subscriptions.emplace_back(context, context->OnFinished.Subscribe([this] { ++finishedContexts; }));
        }
    }
    // A context already gone cannot report; count it as finished.
    for (const auto& context : AllAudioContexts) {
        finishedContexts += context ? 0 : 1;
    }
}

void SoundEffect::PlayData::Pause() {
    for (const auto& context : AllAudioContexts) {
        if (context) {
            context->Pause();
        }
    }
}

void SoundEffect::PlayData::Unpause() {
    for (const auto& context : AllAudioContexts) {
        if (context) {
            context->Unpause();
        }
    }
}

void SoundEffect::PlayData::Stop() {
    for (const auto& context : AllAudioContexts) {
        if (context) {
            context->Stop();
        }
    }
}

std::vector<Engine::Ref<Engine::AudioSource>> SoundEffect::PlayData::GetAllAudioSources() const {
    std::vector<Engine::Ref<Engine::AudioSource>> sources;
    for (const auto& context : AllAudioContexts) {
        // Adds an empty entry for a context that is gone, so indexes match those of
        // GetAllAudioContexts.
        sources.push_back(context ? context->AudioSource : nullptr);
    }
    return sources;
}

Engine::Ref<Engine::AudioSource> SoundEffect::PlayData::GetAudioSource() const {
    return AudioOneShotContext ? AudioOneShotContext->AudioSource : nullptr;
}

void SoundEffect::PlayData::OnFrame() {
    // With three contexts the count must reach 3; an empty list passes at once.
    if (Finished || finishedContexts < AllAudioContexts.size()) {
        return;
    }
    Finished = true;
    OnFinished.Raise();
    GetSceneObject().Destroy();
}

} // namespace Quelt::Audio
