/*
 * Checks how an audio driver is chosen and how a sound card is detected. A driver requested by the
 * user is taken as it is, even with no card or server; without a request, "dummy" comes out only
 * when both are missing. Detection is tried on small files written in the style of the kernel's
 * card list.
 */
#include "engine/app/AudioDriverChoice.hpp"

#include "engine/files/TemporaryFolder.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using Engine::AudioDriverChoice;

TEST(AudioDriverChoice, TheUsersDriverWinsElseDummyWithNothingToPlayOn) {
    const struct {
        AudioDriverChoice::Environment environment;
        const char* driver;
    } cases[] = {
        {{"", false, false}, "dummy"}, {{"", true, false}, ""},          {{"", false, true}, ""},
        {{"", true, true}, ""},        {{"disk", false, false}, "disk"}, {{"alsa", true, false}, "alsa"},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(AudioDriverChoice::Choose(entry.environment), entry.driver)
            << entry.environment.requestedDriver << " card " << entry.environment.soundCard << " server "
            << entry.environment.soundServer;
    }
}

TEST(AudioDriverChoice, ReadsTheKernelsCardList) {
    Engine::TemporaryFolder folder;
    // The stream is a temporary, so the file is flushed and closed before the path is returned for
    // reading.
    const auto write = [&folder](const char* name, const char* text) {
        std::ofstream(folder.Path() / name) << text;
        return folder.Path() / name;
    };
    EXPECT_TRUE(AudioDriverChoice::ListsSoundCard(
        write("one", " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n                      HDA Intel PCH at 0xf\n")));
    EXPECT_FALSE(AudioDriverChoice::ListsSoundCard(write("none", "--- no soundcards ---\n")));
    EXPECT_FALSE(AudioDriverChoice::ListsSoundCard(write("empty", "")));
    // A list that cannot be opened counts as no card, just like an empty one.
    EXPECT_FALSE(AudioDriverChoice::ListsSoundCard(folder.Path() / "missing"));
}

} // namespace
