#pragma once

#include "engine/events/Event.hpp"
#include "engine/platform/CanvasViewport.hpp"
#include "engine/platform/InputEvents.hpp"

union SDL_Event;

namespace Engine {

// Turns SDL's events into the game's: one pointer from the mouse (touches too), the wheel, typed text and the
// editing keys, and the application notifications. The scene layer subscribes and forwards them.
class PlatformEvents {
public:
    Event<const PointerInput&> Pointer;
    Event<const WheelInput&> Wheel;
    Event<const TextInput&> Text;
    Event<Key> KeyPressed;
    Event<AppNotification> Application;
    // The output (window) changed size, in pixels.
    Event<Vector2> Resized;

    // Reads every pending SDL event; positions are mapped through the viewport. Returns false once a quit came.
    bool Pump(const CanvasViewport& viewport);
    // Handles one SDL event (what Pump does for each; tests feed events here).
    void Handle(const SDL_Event& event, const CanvasViewport& viewport);

    bool QuitRequested() const { return quit; }
    bool Paused() const { return paused; }
    bool Focused() const { return focused; }
    bool PointerPressed() const { return pressed; }

private:
    void SetPaused(bool value);
    void SetFocused(bool value);

    bool quit = false;
    bool paused = false;
    bool focused = true;
    bool pressed = false;
    Vector2 lastPosition;
};

} // namespace Engine
