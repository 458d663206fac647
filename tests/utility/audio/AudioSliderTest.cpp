/*
 * Drives a volume slider with simulated presses and drags and checks it against a real mixer. The
 * slider writes through a shared volume control into the mixer's "Volume" parameter, and Refresh
 * carries a mixer change back the other way. The mixer needs its level before the components exist
 * and the first frame runs, because the slider takes its starting position from it.
 */
#include "utility/audio/AudioSlider.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/ui/InterfaceFixture.hpp"
#include "engine/ui/InterfaceImage.hpp"

#include <vector>

namespace {

using Quelt::Audio::AudioSlider;

// A 200-unit slider from x 100 to 300 on the canvas, bound to the "Volume" of a music group.
class AudioSliderTest : public UiTest::InterfaceFixture {
protected:
    AudioSliderTest() {
        Engine::AudioSystem::OpenManual(1000);
        music = mixer->CreateGroup("Music");
        // The control keeps its default parameter name, so the name exposed here has to match it.
        mixer->ExposeVolume("Volume", music);
        mixer->SetFloat("Volume", -40.0f);
        volume->SetAudioMixerGroup(music);
        auto& rect = AddRect("VolumeSlider", nullptr, {0, 0}, {100, 100}, {200, 40});
        rect.GetSceneObject().AddComponent<Engine::InterfaceImage>();
        slider = &rect.GetSceneObject().AddComponent<Engine::Slider>();
        audioSlider = &rect.GetSceneObject().AddComponent<AudioSlider>();
        audioSlider->volumeSetting = volume;
        // Subscribed before the first frame, so a change raised while the slider takes up its
        // start value would be recorded too.
        audioSlider->OnChanged->Subscribe([this](float value) { heard.push_back(value); });
        Frame();
    }
    ~AudioSliderTest() override { Engine::AudioSystem::Close(); }

    float Decibels() const {
        // Starts above the 0 dB of full volume, so a lookup that writes nothing cannot pass for a
        // real level.
        float value = 1.0f;
        mixer->GetFloat("Volume", value);
        return value;
    }
    std::size_t CheckSounds() {
        std::size_t count = 0;
        for (Engine::SceneObject* root : GetScene().GetRoots()) {
            count += root->GetName() == "AudioSource - check" ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<Engine::AudioMixer> mixer = Engine::AudioMixer::Create("Main");
    std::shared_ptr<Engine::AudioMixerGroup> music;
    std::shared_ptr<Quelt::Audio::VolumeControl> volume = std::make_shared<Quelt::Audio::VolumeControl>();
    Engine::Slider* slider = nullptr;
    AudioSlider* audioSlider = nullptr;
    std::vector<float> heard;
};

TEST_F(AudioSliderTest, StartsAtTheCurrentVolumeWithoutSettingIt) {
    // -40 dB reads back as 10^(-40/40) = 0.1.
    EXPECT_NEAR(slider->GetNormalizedValue(), 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(Decibels(), -40.0f);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(audioSlider->VolumeControl(), volume);
}

TEST_F(AudioSliderTest, DraggingToTheMiddleSetsAboutMinusTwelveDecibels) {
    // x 120 is (120 - 100) / 200 = 0.1, where the handle already stands; x 200 is 0.5, and 40 *
    // log10(0.5) is about -12.04 dB.
    Press({120, 120});
    MoveTo({200, 120});
    EXPECT_NEAR(Decibels(), -12.04f, 0.01f);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 0.5f);
    Release({200, 120});
}

TEST_F(AudioSliderTest, ReleasingPlaysTheCheckSoundOnlyWhenThereIsOne) {
    Tap({200, 120});
    EXPECT_EQ(CheckSounds(), 0u);
    audioSlider->volumeCheckClip = Engine::AudioClip::FromSamples("check", std::vector<float>(100, 0.5f), 1, 1000);
    audioSlider->volumeCheckClipMixerGroup = music;
    Tap({250, 120});
    ASSERT_EQ(CheckSounds(), 1u);
    const auto* source = GetScene().Find("AudioSource - check")->GetComponent<Engine::AudioSource>();
    EXPECT_EQ(source->Priority(), 128);
    // The source stays at full volume, since the slider's level reaches it through the music
    // group.
    EXPECT_FLOAT_EQ(source->Volume(), 1.0f);
    EXPECT_EQ(source->OutputAudioMixerGroup(), music);
}

TEST_F(AudioSliderTest, SetValueMovesTheSliderSetsTheVolumeAndTellsOnce) {
    audioSlider->SetValue(1.0f);
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 1.0f);
    EXPECT_FLOAT_EQ(Decibels(), 0.0f);
    EXPECT_EQ(heard, std::vector<float>{1.0f});
    // Changes the mixer behind the slider's back: Refresh must move the handle to 0 without
    // raising another event.
    mixer->SetFloat("Volume", -80.0f);
    audioSlider->Refresh();
    EXPECT_FLOAT_EQ(slider->GetNormalizedValue(), 0.0f);
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
