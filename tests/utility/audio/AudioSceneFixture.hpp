#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/audio/AudioMixer.hpp"
#include "engine/audio/AudioSystem.hpp"
#include "engine/testing/HeadlessDriver.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace AudioSceneTest {

// A headless scene whose frames last 10 ms, with the mix rendered by hand at 1000 samples a second,
// so each frame plays exactly ten samples of audio before the scene updates.
class AudioSceneFixture : public ::testing::Test {
protected:
    static constexpr std::size_t SamplesPerFrame = 10;

    AudioSceneFixture() : output(Engine::AudioSystem::OpenManual(1000)) {}
    ~AudioSceneFixture() override { Engine::AudioSystem::Close(); }

    void Frame() {
        output.Render(SamplesPerFrame);
        driver.RunFrame();
    }
    void Frames(int count) {
        for (int index = 0; index < count; ++index) {
            Frame();
        }
    }
    // The number of root objects whose name starts with the prefix.
    std::size_t Objects(const std::string& prefix) {
        std::size_t count = 0;
        for (Engine::SceneObject* root : driver.GetScene().GetRoots()) {
            count += root->GetName().rfind(prefix, 0) == 0 && !root->IsDestroyRequested() ? 1 : 0;
        }
        return count;
    }

    static std::shared_ptr<const Engine::AudioClip> Clip(const std::string& name, std::size_t samples = 50) {
        return Engine::AudioClip::FromSamples(name, std::vector<float>(samples, 0.5f), 1, 1000);
    }

    Engine::HeadlessDriver driver{{}, 0.01};
    Engine::ManualAudioOutput& output;
};

} // namespace AudioSceneTest
