/*
 * Picks the SDL audio driver in two steps: Detect gathers the facts from environment variables,
 * the kernel's card list and socket paths, and Choose decides from those facts alone, so it can be
 * tried with made-up ones.
 */
#include "engine/app/AudioDriverChoice.hpp"

#include <cstdlib>
#include <fstream>

namespace Engine {

namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

bool Exists(const std::filesystem::path& path) {
    // The error_code overload reports a failed lookup as false instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path, error);
}

} // namespace

std::string AudioDriverChoice::Choose(const Environment& environment) {
    if (!environment.requestedDriver.empty()) {
        return environment.requestedDriver;
    }
    if (!environment.soundCard && !environment.soundServer) {
        return "dummy";
    }
    return {};
}

// A file that is missing, unreadable or blank yields no lines that count, so the answer is false.
bool AudioDriverChoice::ListsSoundCard(const std::filesystem::path& cardsFile) {
    std::ifstream file(cardsFile);
    std::string line;
    bool any = false;
    while (std::getline(file, line)) {
        if (line.find("no soundcards") != std::string::npos) {
            return false;
        }
        any = any || line.find_first_not_of(" \t") != std::string::npos;
    }
    return any;
}

AudioDriverChoice::Environment AudioDriverChoice::Detect() {
    Environment environment;
    environment.requestedDriver = Variable("SDL_AUDIODRIVER");
    environment.soundCard = ListsSoundCard("/proc/asound/cards");
    const std::string runtimeFolder = Variable("XDG_RUNTIME_DIR");
    // Either a named PulseAudio server or a socket path in the runtime folder is enough; no
    // connection is attempted.
    environment.soundServer =
        !Variable("PULSE_SERVER").empty() ||
        (!runtimeFolder.empty() && (Exists(std::filesystem::path(runtimeFolder) / "pulse" / "native") ||
                                    Exists(std::filesystem::path(runtimeFolder) / "pipewire-0")));
    return environment;
}

} // namespace Engine
