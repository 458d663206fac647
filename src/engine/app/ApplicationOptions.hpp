#pragma once

#include "engine/math/Color.hpp"
#include "engine/platform/Window.hpp"
#include "engine/time/Clock.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace Engine {

enum class DisplayMode : std::uint8_t {
    // A resizable desktop window; the canvas is letterboxed into it.
    Window,
    // The software canvas in memory: no window, no display needed.
    Headless,
};

enum class AudioMode : std::uint8_t {
    // The sound device, or SDL's dummy driver when there is no sound card.
    Device,
    // Mixed frame by frame in step with the frame clock (headless runs): the audio clock stays exact.
    Manual,
    // The audio system is left as it is (tests that set up their own).
    Keep,
};

enum class HapticsMode : std::uint8_t {
    // The desktop back-end (a game controller's rumble).
    Desktop,
    // The back-end in place is left alone (tests that record).
    Keep,
};

struct ApplicationOptions {
    DisplayMode display = DisplayMode::Window;
    WindowOptions window;
    // Size of the headless canvas in pixels.
    int headlessWidth = 540;
    int headlessHeight = 960;
    // Folder of the preference store; empty means PreferenceStore::DefaultFolder(). Created when missing.
    std::filesystem::path profileFolder;
    // The frames' real-time clock. None: the steady system clock in a window, and headless a simulated
    // clock that moves one frame interval before every frame of Run.
    std::shared_ptr<Clock> clock;
    AudioMode audio = AudioMode::Device;
    HapticsMode haptics = HapticsMode::Desktop;
    // The frame rate until the scene sets its own.
    int frameRate = 60;
    // Colour behind the interface (what shows where no canvas draws).
    Color background = Color::FromBytes(24, 22, 30);
    // Whether every frame is drawn; when off (tests), a frame is drawn only when a picture of it is asked for.
    bool drawEveryFrame = true;
};

} // namespace Engine
