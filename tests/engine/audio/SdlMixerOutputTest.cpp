/*
 * Runs the SDL_mixer output on SDL's dummy and disk drivers, so no sound hardware is needed. A
 * device thread consumes the audio in its own time, so the tests poll until the source stops. The
 * disk test then reads the recorded floats back and counts those that belong to the clip.
 */
#include "AudioTestClips.hpp"
#include "engine/audio/AudioSource.hpp"
#include "engine/audio/AudioSystem.hpp"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <unistd.h>

namespace {

using Engine::AudioSystem;

// Waits (up to a few seconds of wall time) for the device thread to get somewhere.
Engine::SdlMixerSettings Settings(std::string driver, std::string diskFile = {}) {
    Engine::SdlMixerSettings settings;
    settings.driver = std::move(driver);
    settings.diskFile = std::move(diskFile);
    return settings;
}

// At most 300 sleeps of 10 ms, about 3 s. The condition is checked once more at the end, so one
// that is met during the last sleep still counts.
template <class Condition> bool WaitFor(Condition condition) {
    for (int attempt = 0; attempt < 300 && !condition(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

TEST(SdlMixerOutput, DummyDriverRunsTheClockAndClipsEndByThemselves) {
    ASSERT_TRUE(AudioSystem::OpenDevice(Settings("dummy")));
    EXPECT_STREQ(AudioSystem::Output()->Name(), "SDL_mixer");
    const double start = AudioSystem::Time();
    Engine::AudioSource source;
    // 480 frames at 48000 Hz last 10 ms, far less than the wait allows.
    source.SetClip(AudioTest::Constant("blip", 480, 0.5f, 48000));
    source.Play();
    EXPECT_TRUE(WaitFor([&] { return !source.IsPlaying(); }));
    EXPECT_GT(AudioSystem::Time(), start);
    EXPECT_EQ(source.TimeSamples(), 0);
    AudioSystem::Close();
}

TEST(SdlMixerOutput, DiskDriverRecordsTheMix) {
    // The process id keeps test processes that run side by side from sharing a file.
    const auto path =
        std::filesystem::temp_directory_path() / ("brindlewood_mix_test_" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(path);
    ASSERT_TRUE(AudioSystem::OpenDevice(Settings("disk", path.string())));
    const int rate = AudioSystem::Output()->SampleRate();
    {
        Engine::AudioSource source;
        // A tenth of a second at the device's own rate. No resampling is needed, which the exact
        // comparison with 0.5f below relies on.
        source.SetClip(AudioTest::Constant("tone", static_cast<std::size_t>(rate / 10), 0.5f, rate));
        source.Play();
        EXPECT_TRUE(WaitFor([&] { return !source.IsPlaying(); }));
    }
    // The device has to be closed before the file is read, so that nothing is still being written
    // to it.
    AudioSystem::Close();
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<float> samples(bytes.size() / sizeof(float));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    // Silence around the clip is not 0.5, so counting finds the clip wherever it begins in the
    // recording.
    const auto loud = std::count(samples.begin(), samples.end(), 0.5f);
    // The whole clip, both channels, reached the file.
    EXPECT_EQ(loud, rate / 10 * 2);
    std::filesystem::remove(path);
}

} // namespace
