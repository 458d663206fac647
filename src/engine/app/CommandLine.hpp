#pragma once

#include "engine/app/ApplicationOptions.hpp"

#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// The program's command line: what to run (a window or headless), for how long, where the preferences live
// and where the last frame goes. Options take their value as the next argument or after "=".
class CommandLine {
public:
    // A command line that cannot be used; the message names the argument and what is wrong with it.
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // Headless runs without --seconds last this long.
    static constexpr double DefaultHeadlessSeconds = 1.0;
    // The longest run --seconds accepts: a day.
    static constexpr double MaximumSeconds = 86400.0;

    // The arguments after the program's name. Throws Error.
    static CommandLine Parse(std::span<const std::string_view> arguments);
    static CommandLine Parse(int argc, const char* const* argv);
    // The text of --help for a program of that name.
    static std::string Help(std::string_view program);

    bool showHelp = false;
    ApplicationOptions options;
    // How long to run; none plays until the window is closed.
    std::optional<double> seconds;
    // Where the last frame is written as a PNG; empty for no picture.
    std::filesystem::path screenshot;

private:
    static double ParseSeconds(std::string_view text);
};

} // namespace Engine
