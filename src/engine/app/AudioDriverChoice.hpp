#pragma once

#include <filesystem>
#include <string>

namespace Engine {

// Which SDL audio driver to open. Without a sound card or a sound server, SDL's own search ends in ALSA,
// which fails and prints its errors on the terminal; going straight to the dummy driver runs silently and
// quietly instead.
class AudioDriverChoice {
public:
    struct Environment {
        // SDL_AUDIODRIVER, when set: the user's choice wins.
        std::string requestedDriver;
        // The kernel lists at least one sound card.
        bool soundCard = false;
        // A PulseAudio or PipeWire server is reachable.
        bool soundServer = false;
    };

    // The driver name, or empty to let SDL choose.
    static std::string Choose(const Environment& environment);
    // Reads the environment of this process and machine.
    static Environment Detect();
    // Whether a /proc/asound/cards style listing names a card.
    static bool ListsSoundCard(const std::filesystem::path& cardsFile);
};

} // namespace Engine
