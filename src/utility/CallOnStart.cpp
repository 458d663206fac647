#include "utility/CallOnStart.hpp"

namespace Quelt::Utility {

void CallOnStart::OnBeforeFirstFrame() {
    // A copy: a call may add further actions, which wait for no later start.
    const auto calls = functionsToCall;
    for (const auto& call : calls) {
        if (call) {
            call();
        }
    }
}

} // namespace Quelt::Utility
