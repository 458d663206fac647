/*
 * Drives audio sources through a manual output that moves on only when a test renders frames, so
 * positions and mixed samples can be checked exactly. The tests give a source a constant clip,
 * start it and render; the samples then show the gain, and TimeSamples shows the position within
 * the clip. The output is opened before each test and closed after it.
 */
#include "engine/audio/AudioSource.hpp"

#include "AudioTestClips.hpp"
#include "engine/audio/AudioSystem.hpp"

#include <gtest/gtest.h>

namespace {

using AudioTest::Constant;
using Engine::AudioSource;
using Engine::AudioSystem;

// One sample a millisecond: frame counts read as milliseconds.
class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { output = &AudioSystem::OpenManual(1000); }
    void TearDown() override { AudioSystem::Close(); }

    // The left channel of the next frames.
    std::vector<float> Left(std::size_t frames) {
        // Rendering also moves the audio clock and the playing clips on, so tests often call this
        // just to let time pass and ignore the result.
        const std::vector<float> block = output->Render(frames);
        std::vector<float> left;
        for (std::size_t frame = 0; frame < frames; ++frame) {
            // Left and right samples alternate, so the left value of frame 3 is at index 6.
            left.push_back(block[frame * 2]);
        }
        return left;
    }

    Engine::ManualAudioOutput* output = nullptr;
};

TEST_F(AudioSourceTest, PlaysToTheEndAndThenReportsStoppedAtPositionZero) {
    AudioSource source;
    source.SetClip(Constant("beep", 100));
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    Left(40);
    EXPECT_EQ(source.TimeSamples(), 40);
    // 40 + 59 leaves one of the 100 frames unplayed; the single frame after it ends the clip and
    // resets the position.
    Left(59);
    EXPECT_TRUE(source.IsPlaying());
    Left(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
}

TEST_F(AudioSourceTest, LoopedClipWrapsAndNeverStopsByItself) {
    AudioSource source;
    source.SetClip(Constant("hum", 100));
    source.SetLoop(true);
    source.Play();
    Left(250);
    EXPECT_TRUE(source.IsPlaying());
    // 250 frames of a 100-frame loop are two full passes and 50 frames of a third.
    EXPECT_EQ(source.TimeSamples(), 50);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.TimeSamples(), 0);
}

TEST_F(AudioSourceTest, PitchStartTimeAndClipRateSetTheSpeed) {
    struct Case {
        int clipRate;
        float pitch;
        float startTime;
        std::int64_t afterHundredFrames;
    };
    // The position counts clip samples, not output frames: startTime * clipRate + 100 * pitch *
    // clipRate / 1000. The fourth case gives 0.3 * 1000 + 100 * 0.5 = 350. A 500 Hz clip advances
    // half a sample per output frame, and zero pitch holds the start position of 200.
    for (const Case& test : {Case{1000, 1.0f, 0.0f, 100}, Case{1000, 2.0f, 0.0f, 200}, Case{500, 1.0f, 0.0f, 50},
                             Case{1000, 0.5f, 0.3f, 350}, Case{1000, 0.0f, 0.2f, 200}}) {
        AudioSource source;
        source.SetClip(Constant("tone", 1000, 1.0f, test.clipRate));
        source.SetPitch(test.pitch);
        source.SetStartTime(test.startTime);
        source.Play();
        Left(100);
        EXPECT_EQ(source.TimeSamples(), test.afterHundredFrames) << test.clipRate << " Hz, pitch " << test.pitch;
    }
}

TEST_F(AudioSourceTest, StartingAtOrPastTheEndPlaysNothing) {
    AudioSource source;
    source.SetClip(Constant("short", 100));
    // 0.1 s at 1000 Hz is sample 100, one past the last sample of the clip.
    source.SetStartTime(0.1f);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    source.SetLoop(true);
    // A looping clip wraps its start instead of refusing it: sample 150 of 100 becomes 50.
    source.SetStartTime(0.15f);
    source.Play();
    EXPECT_EQ(source.TimeSamples(), 50);
}

TEST_F(AudioSourceTest, ScheduledClipWaitsForTheAudioClockAndCanBeMovedUntilItSounds) {
    AudioSource source;
    source.SetClip(Constant("late", 1000, 0.5f));
    const double now = AudioSystem::Time();
    source.PlayScheduled(now + 0.05);
    // The second time replaces the first, so the sound begins at frame 100 and not at 50. Of the
    // 150 frames rendered below, the last 50 are played. The source already counts as playing
    // while it waits.
    source.SetScheduledStartTime(now + 0.1);
    EXPECT_TRUE(source.IsPlaying());
    const std::vector<float> left = Left(150);
    EXPECT_FLOAT_EQ(left[99], 0.0f);
    EXPECT_FLOAT_EQ(left[100], 0.5f);
    EXPECT_EQ(source.TimeSamples(), 50);
    // Once the clip sounds, a new start time is ignored: the position just runs on from 50 to 60.
    source.SetScheduledStartTime(now + 1.0);
    Left(10);
    EXPECT_EQ(source.TimeSamples(), 60);
}

TEST_F(AudioSourceTest, PausedClipHoldsItsPositionAndIsSilent) {
    AudioSource source;
    source.SetClip(Constant("held", 1000));
    source.Play();
    Left(30);
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Frames rendered during the pause do not move the position, so 30 before it and 20 after it
    // make 50.
    EXPECT_EQ(Left(50), std::vector<float>(50, 0.0f));
    EXPECT_EQ(source.TimeSamples(), 30);
    source.UnPause();
    EXPECT_TRUE(source.IsPlaying());
    Left(20);
    EXPECT_EQ(source.TimeSamples(), 50);
}

TEST_F(AudioSourceTest, VolumeAndChangesWhilePlayingReachTheMix) {
    AudioSource source;
    source.SetClip(Constant("level", 1000, 0.5f));
    source.SetVolume(0.5f);
    source.Play();
    EXPECT_FLOAT_EQ(Left(1)[0], 0.25f);
    source.SetVolume(2.0f); // a source never amplifies
    EXPECT_FLOAT_EQ(Left(1)[0], 0.5f);
    // The rolloff factor multiplies the capped volume: 0.5 * 1 * 0.5 = 0.25.
    source.SetConstantRolloff(0.5f);
    EXPECT_FLOAT_EQ(Left(1)[0], 0.25f);
}

TEST_F(AudioSourceTest, SoundsAddUpAndTheMixIsClipped) {
    AudioSource first;
    AudioSource second;
    first.SetClip(Constant("a", 1000, 0.75f));
    second.SetClip(Constant("b", 1000, 0.75f));
    first.Play();
    second.Play();
    // 0.75 + 0.75 would be 1.5, which the mix holds at 1.0.
    EXPECT_FLOAT_EQ(Left(1)[0], 1.0f);
    second.SetVolume(0.0f);
    EXPECT_FLOAT_EQ(Left(1)[0], 0.75f);
}

TEST_F(AudioSourceTest, WhenTooManySoundTheLeastImportantFallSilentButKeepTheirPlace) {
    // With one audible voice the lower priority number wins, so the alert at 10 mutes the
    // background at 200.
    AudioSystem::Renderer().SetAudibleVoices(1);
    AudioSource background;
    AudioSource alert;
    background.SetClip(Constant("background", 1000, 0.25f));
    background.SetPriority(200);
    alert.SetClip(Constant("alert", 100, 0.5f));
    alert.SetPriority(10);
    background.Play();
    alert.Play();
    EXPECT_FLOAT_EQ(Left(100)[50], 0.5f);
    // The muted voice kept advancing, so once the 100-frame alert has ended the background is
    // heard from sample 100, not from its beginning.
    EXPECT_EQ(background.TimeSamples(), 100);
    EXPECT_FLOAT_EQ(Left(1)[0], 0.25f);
    AudioSystem::Renderer().SetAudibleVoices(Engine::AudioRenderer::DefaultAudibleVoices);
}

TEST_F(AudioSourceTest, OneShotPlaysBesideTheClipAndStopEndsBoth) {
    AudioSource source;
    source.SetClip(Constant("music", 1000, 0.25f));
    source.Play();
    source.PlayOneShot(Constant("click", 10, 0.5f), 0.5f);
    // 0.25 from the clip plus 0.5 * 0.5 from the one-shot.
    EXPECT_FLOAT_EQ(Left(1)[0], 0.5f);
    Left(20);
    // The 10-frame one-shot has run out by now, which leaves the clip alone.
    EXPECT_FLOAT_EQ(Left(1)[0], 0.25f);
    source.PlayOneShot(Constant("click", 10, 0.5f));
    source.Stop();
    EXPECT_FLOAT_EQ(Left(1)[0], 0.0f);
    EXPECT_EQ(AudioSystem::Renderer().VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, DestroyingTheSourceSilencesIt) {
    {
        AudioSource source;
        source.SetClip(Constant("gone", 1000));
        source.Play();
    }
    // The clip had all its 1000 frames left, so the silence can only come from the source's
    // destruction.
    EXPECT_FLOAT_EQ(Left(1)[0], 0.0f);
}

} // namespace
