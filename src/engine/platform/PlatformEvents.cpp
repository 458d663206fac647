/*
 * Drains SDL's queue and raises the matching engine event for each SDL event it knows, ignoring
 * the others. Pointer positions pass through the given viewport into canvas units. The quit,
 * paused, focused and pressed flags filter out repeats, so a state change is announced once
 * however many SDL events report it, and lastPosition supplies a place for events that are raised
 * without one of their own.
 */
#include "engine/platform/PlatformEvents.hpp"

#include <SDL2/SDL.h>

namespace Engine {
namespace {

int ButtonIndex(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    default:
        // Marks further mouse buttons, which Handle drops.
        return -1;
    }
}

} // namespace

bool PlatformEvents::Pump(const CanvasViewport& viewport) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, viewport);
    }
    // A quit does not cut the loop short: events queued behind it are still handled. The flag is
    // not reset, so later calls return false too.
    return !quit;
}

void PlatformEvents::Handle(const SDL_Event& event, const CanvasViewport& viewport) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const int button = ButtonIndex(event.button.button);
        if (button < 0) {
            return;
        }
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        if (button == 0) {
            // Only the primary button is tracked. After a focus loss has already ended a press,
            // the real release finds pressed false and stops here, so no second Up goes out.
            if (down == pressed) {
                return; // a repeated press or a release without a press
            }
            pressed = down;
        }
        PointerInput input;
        input.phase = down ? PointerPhase::Down : PointerPhase::Up;
        input.position = viewport.ToCanvas({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
        input.button = button;
        input.pressed = pressed;
        // Kept for the wheel and for the release made up on focus loss.
        lastPosition = input.position;
        Pointer.Raise(input);
        return;
    }
    case SDL_MOUSEMOTION: {
        PointerInput input;
        input.phase = PointerPhase::Move;
        input.position = viewport.ToCanvas({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
        input.pressed = pressed;
        lastPosition = input.position;
        Pointer.Raise(input);
        return;
    }
    case SDL_MOUSEWHEEL: {
        // One notch moves content by about a list row.
        constexpr float NotchUnits = 40.0f;
        // SDL reports reversed values under flipped ("natural") scrolling; the factor turns them
        // back. Half a notch of 0.5 reported as flipped gives 0.5 * 40 * -1 = -20 units.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        WheelInput input;
        input.position = lastPosition;
        input.delta = {event.wheel.preciseX * NotchUnits * flip, event.wheel.preciseY * NotchUnits * flip};
        Wheel.Raise(input);
        return;
    }
    case SDL_TEXTINPUT:
        Text.Raise(TextInput{event.text.text});
        return;
    case SDL_KEYDOWN:
        switch (event.key.keysym.sym) {
        case SDLK_BACKSPACE:
            KeyPressed.Raise(Key::Backspace);
            return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            KeyPressed.Raise(Key::Enter);
            return;
        case SDLK_ESCAPE:
        // The back button on Android arrives as this key, so it acts like Escape.
        case SDLK_AC_BACK:
            KeyPressed.Raise(Key::Escape);
            return;
        default:
            return;
        }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        // Only minimising pauses: X11 reports shown, hidden, shown while a window opens.
        case SDL_WINDOWEVENT_MINIMIZED:
            SetPaused(true);
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Being shown when not paused, as on opening, raises nothing, because SetPaused
            // ignores an unchanged value.
            SetPaused(false);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetFocused(false);
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetFocused(true);
            return;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            Resized.Raise({static_cast<float>(event.window.data1), static_cast<float>(event.window.data2)});
            return;
        default:
            return;
        }
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        return;
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        // Both event types can come in one shutdown; the flag keeps Quit to a single notification.
        if (!quit) {
            quit = true;
            Application.Raise(AppNotification::Quit);
        }
        return;
    default:
        return;
    }
}

void PlatformEvents::SetPaused(bool value) {
    if (paused == value) {
        return;
    }
    // The flag changes before the event is raised, so Paused() already agrees with the
    // notification.
    paused = value;
    Application.Raise(value ? AppNotification::Pause : AppNotification::Resume);
}

void PlatformEvents::SetFocused(bool value) {
    if (focused == value) {
        return;
    }
    focused = value;
    if (!value && pressed) {
        // The release may never arrive once focus is gone: end the touch here so nothing stays held.
        pressed = false;
        PointerInput input;
        input.phase = PointerPhase::Up;
        input.position = lastPosition;
        // The button stays at its default 0 and pressed at false, which makes this a normal
        // release of the primary button. It is raised before FocusLost, so the touch ends first.
        Pointer.Raise(input);
    }
    Application.Raise(value ? AppNotification::FocusGained : AppNotification::FocusLost);
}

} // namespace Engine
