/*
 * Converts volumes to mixer decibels and back through a control bound to one exposed parameter.
 * Setting computes 40 * log10(volume * scale) with a floor of -80 dB, and reading undoes both
 * steps. Listeners hear the volume passed in, not the decibels.
 */
#include "utility/audio/VolumeControl.hpp"

#include "engine/log/LogCapture.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Quelt::Audio::VolumeControl;

class VolumeControlTest : public ::testing::Test {
protected:
    VolumeControlTest() {
        auto music = mixer->CreateGroup("Music");
        // The control's parameter name is left at its default, which this name has to match.
        mixer->ExposeVolume("Volume", music);
        control.SetAudioMixerGroup(music);
    }

    float Decibels() const {
        float value = 1.0f;
        mixer->GetFloat("Volume", value);
        return value;
    }

    std::shared_ptr<Engine::AudioMixer> mixer = Engine::AudioMixer::Create("Main");
    VolumeControl control;
};

TEST_F(VolumeControlTest, VolumesBecomeDecibelsHalfTheRangeForEachFactorOfTen) {
    struct Case {
        float volume;
        float decibels;
    };
    // 0.001 would come to -120 dB and stops at the floor of -80. Zero and negative volumes have no
    // logarithm and go to the same floor.
    for (const Case& test : {Case{1.0f, 0.0f}, Case{0.1f, -40.0f}, Case{0.01f, -80.0f}, Case{0.001f, -80.0f},
                             Case{0.0f, -80.0f}, Case{0.5f, -12.0412f}, Case{-1.0f, -80.0f}}) {
        control.SetVolume(test.volume);
        EXPECT_NEAR(Decibels(), test.decibels, 1e-3f) << test.volume;
    }
}

TEST_F(VolumeControlTest, DecibelsReadBackAsVolumes) {
    // -60 dB is 10^(-60/40) = 0.0316. The formula would give 0.01 for -80, but the floor counts as
    // silence and reads as 0.
    for (const auto& [decibels, volume] :
         {std::pair{0.0f, 1.0f}, {-40.0f, 0.1f}, {-80.0f, 0.0f}, {-60.0f, 0.0316228f}}) {
        mixer->SetFloat("Volume", decibels);
        EXPECT_NEAR(control.GetVolume(), volume, 1e-5f) << decibels;
    }
}

TEST_F(VolumeControlTest, ScaleAppliesBeforeConvertingAndIsDividedOutOnReading) {
    control.volumeScale = 0.5f;
    control.SetVolume(1.0f);
    // 1.0 * 0.5 = 0.5 gives -12.04 dB; reading finds 0.5 and divides by 0.5 again.
    EXPECT_NEAR(Decibels(), -12.0412f, 1e-3f);
    EXPECT_NEAR(control.GetVolume(), 1.0f, 1e-5f);
}

TEST_F(VolumeControlTest, OnChangedCarriesTheVolumeThatWasSet) {
    std::vector<float> heard;
    control.OnChanged.Subscribe([&](float volume) { heard.push_back(volume); });
    control.SetVolume(0.25f);
    // Setting the same volume again still raises the event.
    control.SetVolume(0.25f);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.25f}));
}

TEST_F(VolumeControlTest, MissingParameterReadsAsFullVolumeAndNoMixerAsSilence) {
    // No such parameter is exposed on the mixer, which reads as full volume.
    control.volumeParameter = "Effects";
    EXPECT_FLOAT_EQ(control.GetVolume(), 1.0f);

    VolumeControl detached;
    Engine::LogCapture log;
    bool raised = false;
    detached.OnChanged.Subscribe([&](float) { raised = true; });
    // Without a mixer group the call logs an error and changes nothing, so listeners must not be
    // told.
    detached.SetVolume(0.5f);
    EXPECT_FALSE(raised);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "no mixer group"));
    EXPECT_FLOAT_EQ(detached.GetVolume(), 0.0f);
}

} // namespace
