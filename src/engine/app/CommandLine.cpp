/*
 * Turns the program's arguments into a CommandLine, throwing Error with a readable message at the
 * first one it cannot accept. Parse walks the arguments once, splitting "--name=value" forms and
 * letting options that need a value take the following argument. Defaults that depend on other
 * options are filled in after the walk, so the order of options does not matter.
 */
#include "engine/app/CommandLine.hpp"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <set>
#include <vector>

namespace Engine {

namespace {

struct Argument {
    std::string_view name;
    std::optional<std::string_view> inlineValue;
};

// "--name=value" splits at the first "="; anything else is the name alone.
Argument Split(std::string_view text) {
    const std::size_t equals = text.find('=');
    // Only double-dash arguments are split, so "-h=x" stays whole and is refused as an unknown
    // option, and a plain "a=b" is reported in full.
    if (text.starts_with("--") && equals != std::string_view::npos) {
        return {text.substr(0, equals), text.substr(equals + 1)};
    }
    return {text, std::nullopt};
}

} // namespace

CommandLine CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string_view> arguments;
    // Index 0 is the program's name and is skipped. The views point into argv, which must stay
    // alive during the parse.
    for (int i = 1; i < argc && argv != nullptr; ++i) {
        if (argv[i] != nullptr) {
            arguments.emplace_back(argv[i]);
        }
    }
    return Parse(arguments);
}

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLine line;
    std::set<std::string_view> seen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const Argument argument = Split(arguments[i]);
        const auto value = [&]() -> std::string_view {
            std::string_view text;
            if (argument.inlineValue) {
                text = *argument.inlineValue;
            } else if (i + 1 < arguments.size()) {
                // Advances the loop's own index, so the value is not parsed as an option
                // afterwards. It is taken as it stands, even with a leading dash: "--seconds -1"
                // fails on its range, not as an unknown option.
                text = arguments[++i];
            } else {
                throw Error(fmt::format("{} needs a value", argument.name));
            }
            if (text.empty()) {
                throw Error(fmt::format("{} needs a value that is not empty", argument.name));
            }
            return text;
        };
        const auto flag = [&] {
            if (argument.inlineValue) {
                throw Error(fmt::format("{} takes no value", argument.name));
            }
        };
        // Handled before the check for duplicates, so help may be repeated. Parsing goes on, and a
        // bad argument later still throws.
        if (argument.name == "--help" || argument.name == "-h") {
            flag();
            line.showHelp = true;
            continue;
        }
        if (!argument.name.starts_with("-")) {
            throw Error(fmt::format("unexpected argument '{}'", arguments[i]));
        }
        if (argument.name != "--headless" && argument.name != "--seconds" && argument.name != "--screenshot" &&
            argument.name != "--profile") {
            throw Error(fmt::format("unknown option '{}'", argument.name));
        }
        // The name is compared without its value, so "--seconds 2 --seconds=3" is refused rather
        // than the last one winning.
        if (!seen.insert(argument.name).second) {
            throw Error(fmt::format("{} is given twice", argument.name));
        }
        if (argument.name == "--headless") {
            flag();
            line.options.display = DisplayMode::Headless;
            // Sound is mixed in step with the simulated clock, as a real device could not follow
            // frames that run without waiting.
            line.options.audio = AudioMode::Manual;
        } else if (argument.name == "--seconds") {
            line.seconds = ParseSeconds(value());
        } else if (argument.name == "--screenshot") {
            line.screenshot = std::filesystem::path(value());
        } else {
            line.options.profileFolder = std::filesystem::path(value());
        }
    }
    // Headless there is no window to close, so a run without --seconds gets a default length.
    if (line.options.display == DisplayMode::Headless && !line.seconds) {
        line.seconds = DefaultHeadlessSeconds;
    }
    return line;
}

double CommandLine::ParseSeconds(std::string_view text) {
    double seconds = 0.0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seconds);
    // The whole text must be consumed, so "5s" fails, as does "1e400", which is out of range for a
    // double. from_chars accepts "inf" and "nan", which is why finiteness is tested separately.
    if (error != std::errc() || stop != end || !std::isfinite(seconds)) {
        throw Error(fmt::format("--seconds wants a number of seconds, not '{}'", text));
    }
    if (seconds <= 0.0 || seconds > MaximumSeconds) {
        throw Error(fmt::format("--seconds must be more than 0 and at most {}, not {}", MaximumSeconds, text));
    }
    return seconds;
}

std::string CommandLine::Help(std::string_view program) {
    // The default length comes from the same constant that Parse uses, so the text follows a
    // change to it. A new option must be added here and to the list of known names in Parse.
    return fmt::format("Usage: {0} [options]\n"
                       "\n"
                       "Without options, opens the game's window and plays until it is closed.\n"
                       "\n"
                       "Options:\n"
                       "  --headless          run without a window, drawing into memory; frames follow one\n"
                       "                      another on a simulated clock at the game's frame rate\n"
                       "  --seconds S         stop after S seconds (headless: of simulated time; default {1})\n"
                       "  --screenshot FILE   write the last frame to FILE as a PNG\n"
                       "  --profile DIR       keep the player's preferences and progress in DIR (created\n"
                       "                      when missing) instead of the usual data folder\n"
                       "  -h, --help          show this text\n",
                       program, DefaultHeadlessSeconds);
}

} // namespace Engine
