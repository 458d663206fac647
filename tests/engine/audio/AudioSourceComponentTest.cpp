/*
 * Checks how an audio source behaves as a component of a scene object: deactivating the object
 * ends its voice, and instantiating it copies the settings but not the playback. The fixture opens
 * a manual output before it builds the speaker, and the tests then ask the source and the renderer
 * for their state without rendering a frame.
 */
#include "AudioTestClips.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>

namespace {

class AudioSourceComponentTest : public ::testing::Test {
protected:
    AudioSourceComponentTest() {
        Engine::AudioSystem::OpenManual(1000);
        Engine::SceneObject& object = driver.GetScene().CreateObject("Speaker");
        source = &object.AddComponent<Engine::AudioSource>();
        source->SetClip(AudioTest::Constant("voice", 1000));
        source->SetVolume(0.5f);
        source->SetPriority(3);
        source->SetStartTime(0.2f);
    }
    // The body runs before the members are destroyed, so the output closes while the driver and
    // its scene still exist.
    ~AudioSourceComponentTest() override { Engine::AudioSystem::Close(); }

    Engine::HeadlessDriver driver;
    Engine::AudioSource* source = nullptr;
};

TEST_F(AudioSourceComponentTest, DeactivatingItsObjectSilencesTheSource) {
    source->Play();
    source->GetSceneObject().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(Engine::AudioSystem::Renderer().VoiceCount(), 0u);
}

TEST_F(AudioSourceComponentTest, CloneCopiesTheSettingsButPlaysNothing) {
    source->Play();
    // The original is playing at this point, which gives the last two checks their meaning: the
    // copy starts out stopped, and copying does not interrupt the original.
    Engine::SceneObject& copy = driver.GetScene().Instantiate(source->GetSceneObject());
    const auto* cloned = copy.GetComponent<Engine::AudioSource>();
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(cloned->Clip(), source->Clip());
    EXPECT_FLOAT_EQ(cloned->Volume(), 0.5f);
    EXPECT_EQ(cloned->Priority(), 3);
    EXPECT_FLOAT_EQ(cloned->StartTime(), 0.2f);
    EXPECT_FALSE(cloned->IsPlaying());
    EXPECT_TRUE(source->IsPlaying());
}

} // namespace
