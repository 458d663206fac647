/*
 * Plays one-shot clips on scene objects of their own and follows each through the context it
 * returns, from start to removal. Frame renders ten samples and then updates the scene, so clip
 * lengths translate directly into frame counts: 50 samples last five frames. A context is a
 * reference that tests false once its object is gone, which is how the tests see that a sound has
 * ended.
 */
#include "utility/audio/AudioUtils.hpp"

#include "AudioSceneFixture.hpp"
#include "engine/log/LogCapture.hpp"
#include "utility/audio/DestroyOnAudioComplete.hpp"

namespace {

using Quelt::Audio::AudioUtils;

class AudioUtilsTest : public AudioSceneTest::AudioSceneFixture {};

TEST_F(AudioUtilsTest, OneShotGetsItsOwnObjectAndSourceSetAsAsked) {
    auto mixer = Engine::AudioMixer::Create("Main");
    auto effects = mixer->CreateGroup("Effects");
    const auto context = AudioUtils::PlayOneShot(Clip("beep"), 0.5f, 1.5f, effects);
    ASSERT_TRUE(context);
    EXPECT_EQ(context->GetSceneObject().GetName(), "AudioSource - beep");
    const Engine::AudioSource& source = *context->AudioSource;
    EXPECT_EQ(&source, context->GetSceneObject().GetComponent<Engine::AudioSource>());
    EXPECT_FLOAT_EQ(source.Volume(), 0.5f);
    EXPECT_FLOAT_EQ(source.Pitch(), 1.5f);
    // No priority was passed, so this is the default of PlayOneShot.
    EXPECT_EQ(source.Priority(), 129);
    EXPECT_EQ(source.OutputAudioMixerGroup(), effects);
    EXPECT_FLOAT_EQ(source.RolloffGain(), 1.0f);
    EXPECT_TRUE(source.IsPlaying());
    // Zero marks a sound that was started at once and not scheduled.
    EXPECT_EQ(context->ScheduledTime, 0.0);
}

TEST_F(AudioUtilsTest, MissingClipPlaysNothing) {
    // A null clip gives an empty context and must leave no object behind in the scene.
    EXPECT_FALSE(AudioUtils::PlayOneShot(nullptr, 1.0f, 1.0f, nullptr));
    EXPECT_FALSE(AudioUtils::PlayOneShotScheduled(nullptr, 1.0f, 1.0f, nullptr, 128, 1.0));
    EXPECT_EQ(driver.GetScene().GetRootCount(), 0u);
}

TEST_F(AudioUtilsTest, FinishedClipRaisesOnFinishedOnceAndRemovesItsObject) {
    const auto context = AudioUtils::PlayOneShot(Clip("beep", 50), 1.0f, 1.0f, nullptr);
    int finished = 0;
    context->OnFinished.Subscribe([&] { ++finished; });
    // Forty of the 50 samples have played here; two more frames pass the end.
    Frames(4);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(Objects("AudioSource - "), 1u);
    Frames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(context);
    EXPECT_EQ(Objects("AudioSource - "), 0u);
}

TEST_F(AudioUtilsTest, LoopedClipNeverFinishesByItselfOnlyWhenStopped) {
    const auto context = AudioUtils::PlayOneShot(Clip("hum", 30), 1.0f, 1.0f, nullptr, 129, true);
    // 200 samples go by, more than six times the clip's 30.
    Frames(20);
    ASSERT_TRUE(context);
    context->Stop();
    Frame();
    EXPECT_FALSE(context);
}

TEST_F(AudioUtilsTest, PausedContextWaitsAndAScheduledStartMovesByThePause) {
    const double start = Engine::AudioSystem::Time() + 0.05;
    const auto context = AudioUtils::PlayOneShotScheduled(Clip("late", 30), 1.0f, 1.0f, nullptr, 128, start);
    ASSERT_TRUE(context);
    EXPECT_DOUBLE_EQ(context->ScheduledTime, start);
    Frame();
    context->Pause();
    context->Pause(); // a second pause keeps the first pause time
    Frames(10);
    ASSERT_TRUE(context);
    EXPECT_FALSE(context->AudioSource->IsPlaying());
    context->Unpause();
    EXPECT_NEAR(context->ScheduledTime, start + 0.1, 1e-9);
    // The pause lasted 100 ms: the start moved from 50 ms to 150 ms, and the audio clock is at 110 ms.
    Frames(4);
    EXPECT_EQ(context->AudioSource->TimeSamples(), 0);
    // A source waiting for its scheduled start already counts as playing, though its position is
    // still 0.
    EXPECT_TRUE(context->AudioSource->IsPlaying());
    Frame();
    EXPECT_EQ(context->AudioSource->TimeSamples(), 10);
}

TEST_F(AudioUtilsTest, ContextWhoseSourceWasRemovedFinishes) {
    const auto context = AudioUtils::PlayOneShot(Clip("gone", 1000), 1.0f, 1.0f, nullptr);
    // Removes the component but not its object. The clip would last 100 frames, so the context
    // cannot have ended by playing out; it survives the first frame and is gone after the second.
    context->AudioSource->Destroy();
    Frame();
    EXPECT_TRUE(context);
    Frame();
    EXPECT_FALSE(context);
}

TEST_F(AudioUtilsTest, TimeFromSamplesIsThePositionInSeconds) {
    const auto context = AudioUtils::PlayOneShot(Clip("tone", 1000), 1.0f, 1.0f, nullptr, 129, false, 0.25f);
    Frames(3);
    // Started 0.25 s into the clip, then three frames of 10 ms: 0.28 s. A source without a clip
    // gives 0.
    EXPECT_DOUBLE_EQ(AudioUtils::GetTimeFromSamples(*context->AudioSource), 0.28);
    const auto& unset = driver.GetScene().CreateObject("Silent").AddComponent<Engine::AudioSource>();
    EXPECT_EQ(AudioUtils::GetTimeFromSamples(unset), 0.0);
}

TEST_F(AudioUtilsTest, DestroyOnAudioCompleteRemovesTheObjectWhenItsSourceEnds) {
    Engine::SceneObject& object = driver.GetScene().CreateObject("Music");
    auto& source = object.AddComponent<Engine::AudioSource>();
    source.SetClip(Clip("tune", 40));
    // Play has to come before the next frame, because a source that is not playing by then costs
    // the object its life, as the second half shows.
    source.Play();
    object.AddComponent<Quelt::Audio::DestroyOnAudioComplete>();
    // The plain reference must not be used after the removal, while this one can still be asked.
    const Engine::Ref<Engine::SceneObject> watched = object;
    Frames(3);
    EXPECT_TRUE(watched);
    Frames(2);
    EXPECT_FALSE(watched);

    // With no source of its own it adds one, which has played nothing: gone at the first frame.
    const Engine::Ref<Engine::SceneObject> bare = driver.GetScene().CreateObject("Bare");
    bare->AddComponent<Quelt::Audio::DestroyOnAudioComplete>();
    EXPECT_NE(bare->GetComponent<Engine::AudioSource>(), nullptr);
    Frame();
    EXPECT_FALSE(bare);
}

} // namespace
