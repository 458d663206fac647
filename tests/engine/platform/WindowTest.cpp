#include "engine/platform/Window.hpp"

#include "engine/platform/HeadlessDisplay.hpp"
#include "engine/platform/PlatformEvents.hpp"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace Engine {
namespace {

// Pixels of the colour, alpha ignored.
int CountPixels(const Image& image, Color color) {
    Image probe(1, 1, color);
    const std::uint32_t rgb = probe.Get(0, 0) & 0x00FFFFFFU;
    int count = 0;
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            count += (image.Get(x, y) & 0x00FFFFFFU) == rgb ? 1 : 0;
        }
    }
    return count;
}

const Color Red = Color::FromBytes(255, 0, 0);
const Color Green = Color::FromBytes(0, 255, 0);
const Color Blue = Color::FromBytes(0, 0, 255);

void DrawSquare(IDisplay& display) {
    DrawList list;
    list.FillRect({0, 0, 270, 480}, Red);
    display.BeginFrame(Blue);
    display.GetRenderer().Draw(list);
}

// Without a display the window runs on the offscreen driver, chosen in code.
TEST(Window, OpensDrawsAndReadsBackItsFrame) {
#if defined(__SANITIZE_ADDRESS__)
    // The offscreen driver's GL library leaks at exit, which the leak checker would count against us; the
    // dummy driver has no GL and draws through the window's own surface.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
#endif
    Window window;
    EXPECT_FALSE(window.IsHeadless());
    DrawSquare(window);
    const Image frame = window.GetRenderer().ReadPixels();
    EXPECT_EQ(frame.Width(), 540);
    EXPECT_EQ(frame.Height(), 960);
    EXPECT_EQ(CountPixels(frame, Red), 270 * 480);
    EXPECT_EQ(CountPixels(frame, Blue), 540 * 960 - 270 * 480);
    window.Present();
    PlatformEvents events;
    EXPECT_TRUE(events.Pump(window.InputViewport()));
}

TEST(HeadlessDisplay, DrawsTheCanvasWithoutAWindow) {
    HeadlessDisplay display;
    DrawSquare(display);
    const Image frame = display.Canvas().Snapshot();
    EXPECT_EQ(CountPixels(frame, Red), 270 * 480);
    EXPECT_EQ(CountPixels(frame, Blue), 540 * 960 - 270 * 480);
    const std::string path = std::string(BRINDLEWOOD_BINARY_DIR) + "/test-output/headless.png";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_TRUE(display.SavePng(path));
    display.Present();
}

TEST(HeadlessDisplay, LetterboxedOutputKeepsBarsClear) {
    HeadlessDisplay display(1080, 960);
    DrawList list;
    // Drawn far beyond the canvas: must not spill into the bars.
    list.FillRect({-500, -500, 2000, 2000}, Green);
    display.BeginFrame(Color::White());
    display.GetRenderer().Draw(list);
    const Image frame = display.Canvas().Snapshot();
    EXPECT_EQ(CountPixels(frame, Green), 540 * 960);
    EXPECT_EQ(CountPixels(frame, Color::Black()), 1080 * 960 - 540 * 960);
}

} // namespace
} // namespace Engine
