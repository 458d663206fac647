#pragma once

#include "engine/math/Vector2.hpp"

#include <cstdint>
#include <string>

namespace Engine {

enum class PointerPhase : std::uint8_t { Down, Move, Up };

// One pointer (the mouse standing in for a touch). Positions are canvas units of the reference canvas, origin
// top-left, y down; outside the letterboxed canvas they run past 0..540 / 0..960.
struct PointerInput {
    PointerPhase phase = PointerPhase::Move;
    Vector2 position;
    // 0 is the primary button (a touch), 1 the secondary, 2 the middle one. Moves carry 0.
    int button = 0;
    // Whether the primary button is held (after this event).
    bool pressed = false;
};

// A turn of the mouse wheel (or a two-finger swipe on a touchpad) at the pointer's canvas position, in canvas
// units: positive y is the wheel turned away from the user (what lies above comes into view), positive x a
// push to the right.
struct WheelInput {
    Vector2 position;
    Vector2 delta;
};

// Typed characters (digits and the like) as UTF-8; the number pad takes them.
struct TextInput {
    std::string text;
};

enum class Key : std::uint8_t { Backspace, Enter, Escape };

// The application's notifications: minimised and restored, focus lost and gained, the window closed.
enum class AppNotification : std::uint8_t { Pause, Resume, FocusLost, FocusGained, Quit };

const char* ToString(AppNotification notification);

} // namespace Engine
