/*
 * Plays sound effects and checks the handle that Play returns. An effect picks one of its possible
 * clips, and its additional effects play along as layers whose contexts are gathered in the same
 * handle, while a member of its random pool gets a handle of its own. Pause, Unpause and Stop on
 * the handle reach all its layers, and it removes itself once they have finished. Tests that run
 * no frames between plays keep all earlier handles alive, which some of the counts depend on.
 */
#include "utility/audio/SoundEffect.hpp"

#include "AudioSceneFixture.hpp"
#include "engine/log/LogCapture.hpp"
#include "engine/math/RandomSource.hpp"
#include "utility/audio/SoundEffectPlayData.hpp"

namespace {

using Quelt::Audio::SoundEffect;

class SoundEffectTest : public AudioSceneTest::AudioSceneFixture {
protected:
    // Clip and pool choices draw on the global random source, so a fixed seed makes each run
    // repeat the same choices.
    SoundEffectTest() { Engine::RandomSource::Global().Seed(11); }

    static std::shared_ptr<SoundEffect> Effect(const std::string& name,
                                               std::vector<std::shared_ptr<const Engine::AudioClip>> clips) {
        auto effect = std::make_shared<SoundEffect>();
        effect->name = name;
        effect->possibleClips = std::move(clips);
        return effect;
    }

    // Needs a live handle of an effect that has a clip of its own, since a handle without clips
    // has no source to ask.
    static std::string ClipOf(const Engine::Ref<SoundEffect::PlayData>& handle) {
        return handle->GetAudioSource()->Clip()->Name();
    }
};

TEST_F(SoundEffectTest, TwoClipsAlternateAndOneClipPlaysEveryTime) {
    auto pair = Effect("pair", {Clip("a"), Clip("b")});
    // The last clip is barred from the next pick, so with two clips the order is forced whatever
    // the random numbers are. With a single clip that rule has to give way, or nothing could play.
    std::string previous = ClipOf(pair->Play());
    for (int play = 0; play < 8; ++play) {
        const std::string next = ClipOf(pair->Play());
        EXPECT_NE(next, previous);
        previous = next;
    }
    auto single = Effect("single", {Clip("only")});
    for (int play = 0; play < 3; ++play) {
        EXPECT_EQ(ClipOf(single->Play()), "only");
    }
}

TEST_F(SoundEffectTest, HandleFinishesWhenEveryClipHasAndRemovesItself) {
    auto effect = Effect("click", {Clip("short", 20)});
    effect->additionalSoundEffects.push_back(Effect("layer", {Clip("long", 60)}));
    const auto handle = effect->Play();
    EXPECT_EQ(handle->GetSceneObject().GetName(), "PlayData - click");
    ASSERT_EQ(handle->GetAllAudioContexts().size(), 2u);
    // The effect's own clip comes first and the layers follow in the order they were added.
    EXPECT_EQ(handle->GetAllAudioSources()[0]->Clip()->Name(), "short");
    EXPECT_EQ(handle->GetAllAudioSources()[1]->Clip()->Name(), "long");
    bool finished = false;
    handle->OnFinished.Subscribe([&] { finished = true; });
    // At 40 samples the 20-sample clip is over but the 60-sample layer is not, so the handle must
    // still wait. At 80 both are done, and the handle and its sources have left the scene.
    Frames(4);
    EXPECT_FALSE(finished);
    Frames(4);
    EXPECT_TRUE(finished);
    EXPECT_FALSE(handle);
    EXPECT_EQ(Objects("PlayData - "), 0u);
    EXPECT_EQ(Objects("AudioSource - "), 0u);
}

TEST_F(SoundEffectTest, LoopedEffectNeverFinishesUntilStopped) {
    auto effect = Effect("engine", {Clip("hum", 20)});
    effect->looped = true;
    const auto handle = effect->Play();
    // 300 samples are fifteen rounds of the 20-sample clip.
    Frames(30);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(handle->Finished);
    handle->Stop();
    Frames(2);
    EXPECT_FALSE(handle);
}

TEST_F(SoundEffectTest, PausingTheHandlePausesEveryLayerAndStopFinishesIt) {
    auto effect = Effect("chord", {Clip("root", 100)});
    effect->additionalSoundEffects = {Effect("third", {Clip("third", 100)}), Effect("fifth", {Clip("fifth", 100)})};
    const auto handle = effect->Play();
    Frame();
    handle->Pause();
    for (const auto& source : handle->GetAllAudioSources()) {
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->TimeSamples(), 10);
    }
    // Twenty frames would be 200 samples, twice the length of the clips, so a layer that had kept
    // running would be over by now.
    Frames(20);
    ASSERT_TRUE(handle);
    handle->Unpause();
    Frame();
    // Checks the last layer: 10 samples before the pause and 10 after it, with none counted in
    // between.
    EXPECT_EQ(handle->GetAllAudioSources()[2]->TimeSamples(), 20);
    handle->Stop();
    Frames(2);
    EXPECT_FALSE(handle);
}

TEST_F(SoundEffectTest, EffectWithoutClipsOrLayersFinishesOnItsFirstFrame) {
    auto empty = Effect("nothing", {});
    // Play still returns a handle when there is nothing to play, so callers can subscribe to it or
    // stop it as usual; it goes at the first frame.
    const auto handle = empty->Play();
    ASSERT_TRUE(handle);
    EXPECT_TRUE(handle->GetAllAudioContexts().empty());
    EXPECT_FALSE(handle->GetAudioSource());
    Frame();
    EXPECT_FALSE(handle);
}

TEST_F(SoundEffectTest, PoolPlaysOneMemberBesideTheEffectNeverTheSameTwiceAndOutsideTheHandle) {
    auto effect = Effect("step", {Clip("thud")});
    effect->randomSoundEffectsPool = {Effect("grass", {Clip("grass")}), Effect("gravel", {Clip("gravel")}),
                                      Effect("wood", {Clip("wood")})};
    std::shared_ptr<SoundEffect> previous;
    for (int play = 0; play < 6; ++play) {
        const auto handle = effect->Play();
        // One context is the effect's own clip; the sound chosen from the pool is not part of this
        // handle, so stopping the handle would not reach it through these contexts.
        EXPECT_EQ(handle->GetAllAudioContexts().size(), 1u);
        EXPECT_NE(effect->lastPlayedRandomSoundEffect, nullptr);
        // On the first pass previous is null, so the comparison starts to matter from the second
        // play.
        EXPECT_NE(effect->lastPlayedRandomSoundEffect, previous);
        previous = effect->lastPlayedRandomSoundEffect;
    }
    // Six plays with two handles each, one for the effect and one for the pool member. No frame
    // has run, so none has been removed.
    EXPECT_EQ(Objects("PlayData - "), 12u);
}

TEST_F(SoundEffectTest, VolumeAndPitchMultiplyDownTheLayers) {
    auto effect = Effect("top", {Clip("top")});
    // Both ends of the range are equal, so the drawn value is fixed and the products below can be
    // checked exactly.
    effect->volume = {0.5f, 0.5f, 0.0f, 2.0f};
    effect->pitch = {2.0f, 2.0f, 0.0f, 4.0f};
    auto layer = Effect("layer", {Clip("layer")});
    layer->volume = {0.5f, 0.5f, 0.0f, 2.0f};
    effect->additionalSoundEffects.push_back(layer);
    auto mixer = Engine::AudioMixer::Create("Main");
    auto group = mixer->CreateGroup("Effects");
    const auto handle = effect->Play(0.8f, 0.5f, 10, group);
    const auto sources = handle->GetAllAudioSources();
    // Volume is 0.8 * 0.5 = 0.4 and pitch 0.5 * 2 = 1. The layer starts from its parent's 0.4 and
    // halves it again to 0.2, while priority and mixer group are handed down unchanged.
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.4f);
    EXPECT_FLOAT_EQ(sources[0]->Pitch(), 1.0f);
    EXPECT_FLOAT_EQ(sources[1]->Volume(), 0.2f);
    EXPECT_EQ(sources[1]->Priority(), 10);
    EXPECT_EQ(sources[1]->OutputAudioMixerGroup(), group);
}

TEST_F(SoundEffectTest, ScheduledPlayStartsEveryClipAtThatTime) {
    auto effect = Effect("later", {Clip("later")});
    // PlayScheduled is given no group here, so the effect's own one must be used.
    effect->mixerGroup = Engine::AudioMixer::Create("Main")->Master();
    const double at = Engine::AudioSystem::Time() + 0.03;
    const auto handle = effect->PlayScheduled(at);
    EXPECT_DOUBLE_EQ(handle->AudioOneShotContext->ScheduledTime, at);
    EXPECT_EQ(handle->GetAudioSource()->OutputAudioMixerGroup(), effect->mixerGroup);
    // Three frames bring the audio clock exactly to the start time, so the first ten samples are
    // heard in the fourth.
    Frames(3);
    EXPECT_EQ(handle->GetAudioSource()->TimeSamples(), 0);
    Frame();
    EXPECT_EQ(handle->GetAudioSource()->TimeSamples(), 10);
}

TEST_F(SoundEffectTest, PlayedClipIsLoggedOnlyWhenAsked) {
    auto effect = Effect("loud", {Clip("bang")});
    Engine::LogCapture log;
    effect->Play();
    EXPECT_FALSE(log.Contains("AudioClip played"));
    effect->printPlayedClip = true;
    effect->Play();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "AudioClip played: bang"));
}

TEST_F(SoundEffectTest, EffectContainingItselfIsRefusedInsteadOfRecursingForever) {
    auto effect = Effect("echo", {Clip("echo")});
    effect->additionalSoundEffects.push_back(effect);
    Engine::LogCapture log;
    const auto handle = effect->Play();
    ASSERT_TRUE(handle);
    // The effect's own clip still plays; just the layer that leads back to the effect is left out,
    // with an error in the log.
    EXPECT_EQ(handle->GetAllAudioContexts().size(), 1u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "contains itself"));
    effect->additionalSoundEffects.clear(); // break the ownership cycle
}

TEST_F(SoundEffectTest, PlayingOnACallersSourceUsesTheEffectsOwnRanges) {
    auto effect = Effect("voice", {Clip("hello")});
    effect->volume = {0.25f, 0.25f, 0.0f, 2.0f};
    Engine::SceneObject& speaker = driver.GetScene().CreateObject("Speaker");
    auto& source = speaker.AddComponent<Engine::AudioSource>();
    // This overload sets up and starts the caller's source, so no handle object is created.
    effect->Play(source);
    EXPECT_EQ(source.Clip()->Name(), "hello");
    EXPECT_FLOAT_EQ(source.Volume(), 0.25f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Objects("PlayData - "), 0u);
}

TEST_F(SoundEffectTest, HandleRemovedEarlyIsNotCalledBackByItsClips) {
    auto effect = Effect("orphan", {Clip("orphan", 30)});
    const auto handle = effect->Play();
    // Taken before the handle is destroyed, because the handle cannot be followed afterwards.
    const auto context = handle->AudioOneShotContext;
    handle->GetSceneObject().Destroy();
    Frame();
    EXPECT_FALSE(handle);
    // The 30-sample clip runs out during these frames, when the handle that would hear of it no
    // longer exists. The context must finish all the same.
    Frames(4);
    EXPECT_FALSE(context);
}

} // namespace
