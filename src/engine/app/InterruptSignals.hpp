#pragma once

#include <csignal>

namespace Engine {

// While it lives, an interrupt (Ctrl-C) or a termination request only raises a flag, so a headless run can
// stop between frames and quit as a closed window does, saving on the way out. The previous handlers come
// back afterwards. (A window needs none: SDL turns both signals into its quit event.)
class InterruptSignals {
public:
    InterruptSignals();
    ~InterruptSignals();
    InterruptSignals(const InterruptSignals&) = delete;
    InterruptSignals& operator=(const InterruptSignals&) = delete;

    // Whether a signal came since this object was made.
    static bool Received();

private:
    struct sigaction previousInterrupt {};
    struct sigaction previousTerminate {};
};

} // namespace Engine
