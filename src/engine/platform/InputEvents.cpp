/*
 * Gives each notification its name as a string literal, which callers must not free; a value
 * outside the enum ends at "Unknown".
 */
#include "engine/platform/InputEvents.hpp"

namespace Engine {

const char* ToString(AppNotification notification) {
    switch (notification) {
    case AppNotification::Pause:
        return "Pause";
    case AppNotification::Resume:
        return "Resume";
    case AppNotification::FocusLost:
        return "FocusLost";
    case AppNotification::FocusGained:
        return "FocusGained";
    case AppNotification::Quit:
        return "Quit";
    }
    return "Unknown";
}

} // namespace Engine
