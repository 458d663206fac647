/*
 * Checks audio clips made from samples in memory and from a WAV file. Input that cannot be used
 * gives a null clip and an error in the log, not an exception. The WAV file is written here byte
 * by byte, so the expected sample values can be worked out by hand.
 */
#include "engine/audio/AudioClip.hpp"

#include "engine/log/LogCapture.hpp"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

using Engine::AudioClip;

TEST(AudioClip, FromSamplesRefusesBuffersThatAreNotWholeFrames) {
    struct Case {
        std::size_t samples;
        int channels;
        int rate;
    };
    // In order: no samples at all, 3 samples that do not split into 2 channels, 4 that do not
    // split into 3, a rate of zero and a negative rate. Each case gets its own log capture, so the
    // count of one error starts afresh.
    for (const Case& test : {Case{0, 1, 44100}, Case{3, 2, 44100}, Case{4, 3, 44100}, Case{4, 1, 0}, Case{4, 1, -5}}) {
        Engine::LogCapture log;
        EXPECT_EQ(AudioClip::FromSamples("bad", std::vector<float>(test.samples), test.channels, test.rate), nullptr);
        EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1u) << test.samples << " " << test.channels << " " << test.rate;
    }
    const auto stereo = AudioClip::FromSamples("good", {0.1f, 0.2f, 0.3f, 0.4f}, 2, 22050);
    ASSERT_NE(stereo, nullptr);
    // Samples() counts per channel: four values in two channels make 2. Sample takes that position
    // first and the channel second, so (1, 1) is the last value, 0.4.
    EXPECT_EQ(stereo->Samples(), 2u);
    EXPECT_EQ(stereo->Frequency(), 22050);
    EXPECT_FLOAT_EQ(stereo->Sample(1, 1), 0.4f);
    EXPECT_DOUBLE_EQ(stereo->Length(), 2.0 / 22050);
}

void WriteLittleEndian(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int index = 0; index < bytes; ++index) {
        // Shifting puts the lowest byte first whatever the machine's own byte order. For example,
        // 8000 is 0x1F40 and is written in four bytes as 40 1F 00 00.
        file.put(static_cast<char>((value >> (8 * index)) & 0xFF));
    }
}

// A 16-bit mono PCM file at 8 kHz holding the given samples.
std::filesystem::path WriteWav(const std::string& name, const std::vector<std::int16_t>& samples) {
    const auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream file(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    file << "RIFF";
    // The RIFF size leaves out the first 8 bytes of the file: 36 further header bytes plus the
    // data, so four samples give 36 + 8 = 44.
    WriteLittleEndian(file, 36 + dataBytes, 4);
    file << "WAVEfmt ";
    WriteLittleEndian(file, 16, 4);
    WriteLittleEndian(file, 1, 2);    // PCM
    WriteLittleEndian(file, 1, 2);    // mono
    WriteLittleEndian(file, 8000, 4); // rate
    // Bytes per second, 8000 samples of 2 bytes each, followed by the bytes per frame and the bits
    // per sample.
    WriteLittleEndian(file, 16000, 4);
    WriteLittleEndian(file, 2, 2);
    WriteLittleEndian(file, 16, 2);
    file << "data";
    WriteLittleEndian(file, dataBytes, 4);
    for (std::int16_t sample : samples) {
        WriteLittleEndian(file, static_cast<std::uint16_t>(sample), 2);
    }
    return path;
}

TEST(AudioClip, LoadsAWavFileAtItsOwnRate) {
    // The process id in the name keeps test processes that run at the same time from sharing a
    // file.
    const auto path =
        WriteWav("brindlewood_clip_test_" + std::to_string(::getpid()) + ".wav", {0, 16384, -16384, 32767});
    const auto clip = AudioClip::LoadFromFile(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), path.stem().string());
    EXPECT_EQ(clip->Frequency(), 8000);
    EXPECT_EQ(clip->Channels(), 1);
    ASSERT_EQ(clip->Samples(), 4u);
    // 16-bit values are scaled by 32768, so 16384 becomes 0.5.
    EXPECT_FLOAT_EQ(clip->Sample(1, 0), 0.5f);
    EXPECT_FLOAT_EQ(clip->Sample(2, 0), -0.5f);
    std::filesystem::remove(path);
}

TEST(AudioClip, UnreadableFileGivesNoClipAndAnError) {
    Engine::LogCapture log;
    EXPECT_EQ(AudioClip::LoadFromFile("/nonexistent/none.wav"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "none.wav"));
}

} // namespace
