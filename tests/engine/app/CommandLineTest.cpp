/*
 * Checks how arguments become a CommandLine, which holds the application's options, an optional
 * run time, a picture path and a help flag. Good lines are compared field by field, while bad ones
 * have to throw CommandLine::Error with an exact message. Some defaults depend on other options: a
 * headless run gets manual sound and a time limit, whereas a window plays on a device until it is
 * closed.
 */
#include "engine/app/CommandLine.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Engine::CommandLine;
using Engine::DisplayMode;

// Lets the tests pass a braced list. The views point at string literals, so they stay valid
// throughout.
CommandLine Parse(std::vector<std::string_view> arguments) {
    return CommandLine::Parse(arguments);
}

TEST(CommandLine, NoArgumentsPlayInAWindowUntilClosed) {
    const CommandLine line = Parse({});
    EXPECT_FALSE(line.showHelp);
    EXPECT_EQ(line.options.display, DisplayMode::Window);
    EXPECT_EQ(line.options.audio, Engine::AudioMode::Device);
    EXPECT_FALSE(line.seconds.has_value());
    EXPECT_TRUE(line.screenshot.empty());
    EXPECT_TRUE(line.options.profileFolder.empty());
}

TEST(CommandLine, HeadlessRunWithPictureAndProfile) {
    // Covers both ways to give a value: as the next argument, and after an equals sign, where the
    // space in the folder name stays part of the value.
    const CommandLine line =
        Parse({"--headless", "--seconds", "2.5", "--screenshot", "out/shot.png", "--profile=/tmp/some profile"});
    EXPECT_EQ(line.options.display, DisplayMode::Headless);
    // Headless sound is mixed in step with the simulated clock, never on a device.
    EXPECT_EQ(line.options.audio, Engine::AudioMode::Manual);
    EXPECT_EQ(line.seconds, 2.5);
    EXPECT_EQ(line.screenshot, "out/shot.png");
    EXPECT_EQ(line.options.profileFolder, "/tmp/some profile");
}

TEST(CommandLine, HeadlessWithoutSecondsStopsAfterTheDefault) {
    // An empty optional never equals a plain value, so this also shows that a limit was set.
    EXPECT_EQ(Parse({"--headless"}).seconds, CommandLine::DefaultHeadlessSeconds);
    // A window with --seconds closes by itself.
    const CommandLine timed = Parse({"--seconds=3"});
    EXPECT_EQ(timed.options.display, DisplayMode::Window);
    EXPECT_EQ(timed.seconds, 3.0);
}

TEST(CommandLine, HelpInEitherSpellingAmongOtherOptions) {
    EXPECT_TRUE(Parse({"--help"}).showHelp);
    EXPECT_TRUE(Parse({"--headless", "-h"}).showHelp);
}

TEST(CommandLine, ValuesMayLookLikeOptionsWhenTheyFollowTheirOption) {
    // A folder called "--headless" is still a folder, and nothing else is switched on by it.
    const CommandLine line = Parse({"--profile", "--headless"});
    EXPECT_EQ(line.options.profileFolder, "--headless");
    EXPECT_EQ(line.options.display, DisplayMode::Window);
}

TEST(CommandLine, BadCommandLinesNameTheirFault) {
    // The whole text has to match. "2s" is refused although it starts with a number, nan and inf
    // are refused as not being numbers and not as out of range, and the range message repeats the
    // argument as typed, 1e9 and not 1000000000.
    const struct {
        std::vector<std::string_view> arguments;
        const char* message;
    } cases[] = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"-x"}, "unknown option '-x'"},
        {{"save.json"}, "unexpected argument 'save.json'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--profile="}, "--profile needs a value that is not empty"},
        {{"--screenshot", ""}, "--screenshot needs a value that is not empty"},
        {{"--seconds", "ten"}, "--seconds wants a number of seconds, not 'ten'"},
        {{"--seconds", "2s"}, "--seconds wants a number of seconds, not '2s'"},
        {{"--seconds", "nan"}, "--seconds wants a number of seconds, not 'nan'"},
        {{"--seconds", "inf"}, "--seconds wants a number of seconds, not 'inf'"},
        {{"--seconds", "0"}, "--seconds must be more than 0 and at most 86400, not 0"},
        {{"--seconds", "-1"}, "--seconds must be more than 0 and at most 86400, not -1"},
        {{"--seconds", "1e9"}, "--seconds must be more than 0 and at most 86400, not 1e9"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--help=me"}, "--help takes no value"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"--profile", "a", "--profile=b"}, "--profile is given twice"},
    };
    for (const auto& entry : cases) {
        try {
            Parse(entry.arguments);
            // Reached only if Parse did not throw. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << "accepted: " << entry.message;
        } catch (const CommandLine::Error& error) {
            EXPECT_EQ(std::string(error.what()), entry.message);
        }
    }
}

TEST(CommandLine, ArgvSkipsTheProgramName) {
    const char* argv[] = {"brindlewood", "--headless", "--seconds", "4", nullptr};
    // The count of 4 covers the program name and three arguments; the closing null, which a real
    // argv also has, is not counted.
    const CommandLine line = CommandLine::Parse(4, argv);
    EXPECT_EQ(line.options.display, DisplayMode::Headless);
    EXPECT_EQ(line.seconds, 4.0);
}

TEST(CommandLine, HelpListsEveryOption) {
    const std::string help = CommandLine::Help("brindlewood");
    EXPECT_TRUE(help.starts_with("Usage: brindlewood [options]\n"));
    // The placeholders are part of the searched text, so renaming one in the help fails here too.
    for (const char* option : {"--headless", "--seconds S", "--screenshot FILE", "--profile DIR", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

} // namespace
