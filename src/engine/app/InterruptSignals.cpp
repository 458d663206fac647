/*
 * Turns SIGINT and SIGTERM into one process-wide flag, polled through Received, while an
 * InterruptSignals object keeps its handlers installed.
 */
#include "engine/app/InterruptSignals.hpp"

namespace Engine {

namespace {

// A handler may write this type without tearing, and volatile makes each poll read it afresh.
volatile std::sig_atomic_t received = 0;

extern "C" void OnSignal(int) {
    received = 1;
}

} // namespace

InterruptSignals::InterruptSignals() {
    received = 0;
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
}

InterruptSignals::~InterruptSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
}

bool InterruptSignals::Received() {
    return received != 0;
}

} // namespace Engine
