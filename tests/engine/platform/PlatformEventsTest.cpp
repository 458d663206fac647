#include "engine/platform/PlatformEvents.hpp"

#include <SDL2/SDL.h>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace Engine {
namespace {

class PlatformEventsTest : public ::testing::Test {
protected:
    PlatformEventsTest() {
        events.Pointer.Subscribe([this](const PointerInput& input) { pointers.push_back(input); });
        events.Application.Subscribe([this](AppNotification n) { notifications.push_back(n); });
        events.Text.Subscribe([this](const TextInput& input) { typed += input.text; });
        events.KeyPressed.Subscribe([this](Key key) { keys.push_back(key); });
    }

    void Send(const SDL_Event& event) { events.Handle(event, viewport); }

    void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.x = x;
            event.button.y = y;
            event.button.button = button;
        }
        Send(event);
    }

    void WindowEvent(Uint8 kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        Send(event);
    }

    // A window twice the canvas height: the canvas is scaled by 2 and centred with bars at the sides.
    CanvasViewport viewport{1920.0f, 1920.0f};
    PlatformEvents events;
    std::vector<PointerInput> pointers;
    std::vector<AppNotification> notifications;
    std::string typed;
    std::vector<Key> keys;
};

TEST_F(PlatformEventsTest, MouseIsOnePrimaryPointerInCanvasUnits) {
    Mouse(SDL_MOUSEBUTTONDOWN, 420 + 100, 200);
    Mouse(SDL_MOUSEMOTION, 420 + 110, 220);
    Mouse(SDL_MOUSEBUTTONUP, 420 + 120, 240);
    ASSERT_EQ(pointers.size(), 3u);
    EXPECT_EQ(pointers[0].phase, PointerPhase::Down);
    EXPECT_EQ(pointers[0].button, 0);
    EXPECT_TRUE(pointers[0].pressed);
    EXPECT_EQ(pointers[0].position, Vector2(50.0f, 100.0f));
    EXPECT_EQ(pointers[1].phase, PointerPhase::Move);
    EXPECT_TRUE(pointers[1].pressed);
    EXPECT_EQ(pointers[1].position, Vector2(55.0f, 110.0f));
    EXPECT_EQ(pointers[2].phase, PointerPhase::Up);
    EXPECT_FALSE(pointers[2].pressed);
    EXPECT_EQ(pointers[2].position, Vector2(60.0f, 120.0f));
}

TEST_F(PlatformEventsTest, RepeatedPressesAndStrayReleasesAreDropped) {
    Mouse(SDL_MOUSEBUTTONUP, 500, 500);
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 500);
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 500);
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].phase, PointerPhase::Down);
    Mouse(SDL_MOUSEBUTTONDOWN, 500, 500, SDL_BUTTON_RIGHT);
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[1].button, 1);
}

TEST_F(PlatformEventsTest, OpeningTheWindowIsNoPause) {
    // What X11 sends while a window opens.
    for (Uint8 kind : {SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_EXPOSED,
                       SDL_WINDOWEVENT_ENTER, SDL_WINDOWEVENT_FOCUS_GAINED}) {
        WindowEvent(kind);
    }
    EXPECT_TRUE(notifications.empty());
    EXPECT_FALSE(events.Paused());
}

TEST_F(PlatformEventsTest, MinimiseAndRestorePauseAndResumeOnce) {
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    WindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    WindowEvent(SDL_WINDOWEVENT_HIDDEN);
    EXPECT_TRUE(events.Paused());
    WindowEvent(SDL_WINDOWEVENT_RESTORED);
    WindowEvent(SDL_WINDOWEVENT_SHOWN);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(notifications, (std::vector<AppNotification>{AppNotification::FocusLost, AppNotification::Pause,
                                                           AppNotification::Resume, AppNotification::FocusGained}));
}

TEST_F(PlatformEventsTest, LosingFocusWhilePressedEndsTheTouch) {
    Mouse(SDL_MOUSEBUTTONDOWN, 600, 600);
    WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_EQ(pointers[1].phase, PointerPhase::Up);
    EXPECT_FALSE(events.PointerPressed());
    // The late release from SDL is not a second one.
    Mouse(SDL_MOUSEBUTTONUP, 600, 600);
    EXPECT_EQ(pointers.size(), 2u);
}

TEST_F(PlatformEventsTest, WheelScrollsAtThePointer) {
    std::vector<WheelInput> wheels;
    events.Wheel.Subscribe([&wheels](const WheelInput& input) { wheels.push_back(input); });
    Mouse(SDL_MOUSEMOTION, 420 + 200, 400);
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.preciseY = -1.0f;
    event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Send(event);
    event.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Send(event);
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0].position, Vector2(100.0f, 200.0f));
    EXPECT_LT(wheels[0].delta.y, 0.0f);
    EXPECT_EQ(wheels[1].delta.y, -wheels[0].delta.y);
}

TEST_F(PlatformEventsTest, QuitOnClose) {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Send(event);
    Send(event);
    EXPECT_TRUE(events.QuitRequested());
    EXPECT_EQ(notifications, (std::vector<AppNotification>{AppNotification::Quit}));
}

TEST_F(PlatformEventsTest, DigitsAsTextAndEditingKeys) {
    for (const char* text : {"4", "2"}) {
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
        Send(event);
    }
    for (SDL_Keycode code : {SDLK_BACKSPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_a}) {
        SDL_Event event{};
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        Send(event);
    }
    EXPECT_EQ(typed, "42");
    EXPECT_EQ(keys, (std::vector<Key>{Key::Backspace, Key::Enter, Key::Enter}));
}

} // namespace
} // namespace Engine
