/*
 * Checks how mixer groups turn decibel volumes into gain: through an exposed parameter name, along
 * the chain of parent groups, and finally in the samples of a source routed to a group. The first
 * three tests need no audio output; the last opens a manual one at 1000 Hz and closes it when
 * done.
 */
#include "engine/audio/AudioMixer.hpp"

#include "AudioTestClips.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Engine::AudioMixer;

TEST(AudioMixer, ExposedVolumeIsSetAndReadInDecibelsWithinItsRange) {
    auto mixer = AudioMixer::Create("Main");
    auto music = mixer->CreateGroup("Music");
    mixer->ExposeVolume("Volume", music);
    float value = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("Volume", value));
    EXPECT_FLOAT_EQ(value, 0.0f);
    // The range is -80 to 0 dB: -200 reads back as -80 and 6 as 0, yet SetFloat still returns true
    // for a clamped value.
    for (const auto& [set, read] : {std::pair{-12.0f, -12.0f}, {-80.0f, -80.0f}, {-200.0f, -80.0f}, {6.0f, 0.0f}}) {
        EXPECT_TRUE(mixer->SetFloat("Volume", set));
        mixer->GetFloat("Volume", value);
        EXPECT_FLOAT_EQ(value, read) << set;
    }
    EXPECT_FALSE(mixer->SetFloat("Volume", std::numeric_limits<float>::quiet_NaN()));
    EXPECT_EQ(music->Mixer(), mixer);
}

TEST(AudioMixer, UnknownParameterFailsAndReadsZero) {
    auto mixer = AudioMixer::Create("Main");
    mixer->ExposeVolume("Volume", mixer->Master());
    mixer->SetFloat("Volume", -30.0f);
    float value = 5.0f;
    // Parameter names are case-sensitive, so "volume" misses "Volume", and the failed read
    // overwrites the 5 with zero.
    EXPECT_FALSE(mixer->GetFloat("volume", value));
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(mixer->SetFloat("Effects", -10.0f));
}

TEST(AudioMixer, GroupGainIsItsOwnTimesEveryParents) {
    auto mixer = AudioMixer::Create("Main");
    auto effects = mixer->CreateGroup("Effects");
    auto clicks = mixer->CreateGroup("Clicks", effects);
    EXPECT_EQ(mixer->FindGroup("Clicks"), clicks);
    EXPECT_EQ(mixer->FindGroup("Nothing"), nullptr);
    mixer->Master()->SetVolumeDecibels(-20.0f);
    clicks->SetVolumeDecibels(-20.0f);
    // Decibels add along the chain: -20 on the master and -20 on the group make -40 dB, a gain of
    // 10^(-40/20) = 0.01.
    EXPECT_NEAR(clicks->EffectiveGain(), 0.01f, 1e-6f);
    // The floor of -80 dB counts as true silence rather than 0.0001, so one parent at the floor
    // makes the gain exactly zero.
    effects->SetVolumeDecibels(-80.0f);
    EXPECT_EQ(clicks->EffectiveGain(), 0.0f);
}

TEST(AudioMixer, SourcesRoutedToAGroupFollowItsVolume) {
    Engine::ManualAudioOutput& output = Engine::AudioSystem::OpenManual(1000);
    auto mixer = AudioMixer::Create("Main");
    auto effects = mixer->CreateGroup("Effects");
    mixer->ExposeVolume("Volume", effects);
    Engine::AudioSource source;
    source.SetClip(AudioTest::Constant("tone", 1000));
    source.SetOutputAudioMixerGroup(effects);
    source.Play();
    mixer->SetFloat("Volume", -6.0f);
    // The clip holds 1.0 in every frame, so the sample is the gain itself, here about 0.501. The
    // volume was set after Play, so it has to reach a voice that is already running.
    EXPECT_NEAR(output.Render(1)[0], std::pow(10.0f, -6.0f / 20.0f), 1e-6f);
    mixer->SetFloat("Volume", -80.0f);
    EXPECT_EQ(output.Render(1)[0], 0.0f);
    Engine::AudioSystem::Close();
}

} // namespace
